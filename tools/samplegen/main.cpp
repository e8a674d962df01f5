// samplegen: the sample game's asset bundles, manifest and web images, made from its tables.
#include <CLI/CLI.hpp>

#include <iostream>

#include "tools/samplegen/SampleGenerator.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes the sample game's downloads for gameclient-server --files"};
    std::string answers, out;
    app.add_option("--answers", answers, "the sample game's answers (testdata/sample-game)")->required();
    app.add_option("--out", out, "the files folder to write")->required();
    CLI11_PARSE(app, argc, argv);
    const auto result = samplegen::Generate(answers, out);
    if (!result.ok) {
        std::cerr << "samplegen: " << result.error << "\n";
        return 1;
    }
    std::cout << "samplegen: " << result.bundles << " bundles, " << result.pictures << " pictures, " << result.videos << " videos in " << out << "\n";
    return 0;
}
