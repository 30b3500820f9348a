#include "samples/sample.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool offer = std::erase(arguments, "--offer") > 0;
    const int parcels = arguments.size() == 2 ? std::atoi(arguments[1].c_str()) : mv::samples::kDefaultParcels;
    if (arguments.empty() || arguments.size() > 2 || parcels <= 0) {
        std::cerr
            << "mvsample FOLDER [PARCELS] [--offer]\n"
               "Writes the sample project. --offer also makes it the first choice in the commands' dialogs.\n";
        return 2;
    }

    const mv::samples::Sample sample{std::filesystem::absolute(arguments[0])};
    sample.Write(parcels);
    if (offer)
        sample.OfferInDialogs();
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
