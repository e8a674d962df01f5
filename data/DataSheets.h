#pragma once
// Data assets authored outside the code (help pages, voice files, large and small still cards):
// each holds named sheets of rows; a row reads from JSON with the keys named as its fields. No
// screen reads them yet; they give the authored files a typed home.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

template <class Param>
struct DataSheet {
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };
    std::vector<Sheet> sheets;
};

struct HelpSheetParam {
    double id = 0;
    std::string title;
    std::string content;
};
BOOST_DESCRIBE_STRUCT(HelpSheetParam, (), (id, title, content))

struct VoiceSheetParam {
    double ID = 0;
    std::string File;
};
BOOST_DESCRIBE_STRUCT(VoiceSheetParam, (), (ID, File))

struct StillSheetLCardParam {
    double ID = 0;
    std::string bg_photo;
    std::string photo_1;
    std::string photo_2;
    std::string bottom_frame;
    std::string top_frame;
    std::string icon;
    std::string title;
};
BOOST_DESCRIBE_STRUCT(StillSheetLCardParam, (), (ID, bg_photo, photo_1, photo_2, bottom_frame, top_frame, icon, title))

struct StillSheetSCardParam {
    double ID = 0;
    std::string bg_photo;
    std::string bottom_frame;
    std::string top_frame;
    std::string thumb;
};
BOOST_DESCRIBE_STRUCT(StillSheetSCardParam, (), (ID, bg_photo, bottom_frame, top_frame, thumb))

using HelpSheet = DataSheet<HelpSheetParam>;
using VoiceSheet = DataSheet<VoiceSheetParam>;
using StillSheet_LCard = DataSheet<StillSheetLCardParam>;
using StillSheet_SCard = DataSheet<StillSheetSCardParam>;
