/*
 * Runs AssetPacker on the two given directories; exits with 2 on wrong usage and 1 on a reported
 * failure.
 */
#include "AssetPacker.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: assetpack SOURCE_DIR OUTPUT_DIR\n";
        return 2;
    }
    std::string error;
    if (!assetpack::AssetPacker(argv[1], argv[2]).run(&error)) {
        std::cerr << "assetpack: " << error << "\n";
        return 1;
    }
    return 0;
}
