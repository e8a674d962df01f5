#pragma once
// Records of the start-up services: notices, version checks, localization rows, the asset download
// list.
#include <boost/describe/class.hpp>

#include <string>

#include "engine/json/Types.h"

// One text per language.
struct ByCountry_Info {
    engine::Str kr;
    engine::Str jp;
    engine::Str en;
    engine::Str tw;
    engine::Str cn;
};
BOOST_DESCRIBE_STRUCT(ByCountry_Info, (), (kr, jp, en, tw, cn))

// A notice.
struct NoticeList_Info {
    int href_type = 0;
    int news_href = 0;
    engine::Str noti_start_date;
    engine::Str noti_end_date;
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
    engine::Str android_ver;
    engine::Str one_ver;
    engine::Str ios_ver;
};
BOOST_DESCRIBE_STRUCT(AppVersion_Info, (), (server_state, android_ver, one_ver, ios_ver))

// Table versions; only the first row counts.
struct Version_Info {
    int id = 0;
    engine::Str ver_name;
    float ver = 0.0f;
};
BOOST_DESCRIBE_STRUCT(Version_Info, (), (id, ver_name, ver))

// A localization row. The cache file stores these by column, so the field order is a file format.
struct Localize_Info {
    int id = 0;
    engine::Str key;
    engine::Str type;
    engine::Str kr_name;
    engine::Str kr_info;
    engine::Str jp_name;
    engine::Str jp_info;
    engine::Str en_name;
    engine::Str en_info;
};
BOOST_DESCRIBE_STRUCT(Localize_Info, (),
                      (id, key, type, kr_name, kr_info, jp_name, jp_info, en_name, en_info))

// One downloadable bundle file.
struct File_info {
    engine::Str file_name;
    int ver = 0;
};
BOOST_DESCRIBE_STRUCT(File_info, (), (file_name, ver))

// The asset-bundle download list.
struct Download_Info {
    engine::Str host;
    engine::Str filesize;
    int file_count = 0;
    engine::List<File_info> file;
};
BOOST_DESCRIBE_STRUCT(Download_Info, (), (host, filesize, file_count, file))
