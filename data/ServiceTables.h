#pragma once
// Records of the start-up services: notices, version checks, localization rows, the asset download
// list.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// One text per language.
struct ByCountry_Info {
    std::string kr;
    std::string jp;
    std::string en;
    std::string tw;
    std::string cn;
};
BOOST_DESCRIBE_STRUCT(ByCountry_Info, (), (kr, jp, en, tw, cn))

// A notice.
struct NoticeList_Info {
    int href_type = 0;
    int news_href = 0;
    std::string noti_start_date;
    std::string noti_end_date;
    engine::Ref<ByCountry_Info> title;
    engine::Ref<ByCountry_Info> content;
    engine::Ref<ByCountry_Info> pop_img_url;
    engine::Ref<ByCountry_Info> banner_img_url;
    engine::Ref<ByCountry_Info> news_img_url;
};
BOOST_DESCRIBE_STRUCT(NoticeList_Info, (),
                      (href_type, news_href, noti_start_date, noti_end_date, title, content, pop_img_url,
                       banner_img_url, news_img_url))

// The version check answer.
struct AppVersion_Info {
    int server_state = 0;
    std::string android_ver;
    std::string one_ver;
    std::string ios_ver;
};
BOOST_DESCRIBE_STRUCT(AppVersion_Info, (), (server_state, android_ver, one_ver, ios_ver))

// Table versions; only the first row counts.
struct Version_Info {
    int id = 0;
    std::string ver_name;
    float ver = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Version_Info, (), (id, ver_name, ver))

// A localization row. The cache file stores these by column, so the field order is a file format.
struct Localize_Info {
    int id = 0;
    std::string key;
    std::string type;
    std::string kr_name;
    std::string kr_info;
    std::string jp_name;
    std::string jp_info;
    std::string en_name;
    std::string en_info;
};
BOOST_DESCRIBE_STRUCT(Localize_Info, (),
                      (id, key, type, kr_name, kr_info, jp_name, jp_info, en_name, en_info))

// One downloadable bundle file.
struct File_info {
    std::string file_name;
    int ver = 0;
};
BOOST_DESCRIBE_STRUCT(File_info, (), (file_name, ver))

// The asset-bundle download list.
struct Download_Info {
    std::string host;
    std::string filesize;
    int file_count = 0;
    engine::List<File_info> file;
};
BOOST_DESCRIBE_STRUCT(Download_Info, (), (host, filesize, file_count, file))
