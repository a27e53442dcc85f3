/*
 * Checks which source names the computer, using a temporary folder as the root of the file system.
 * Each test writes firmware files below that root and passes the host name in, so the real machine
 * has no influence on the result.
 */
#include "device/window/computer_name.h"
#include "support/temp_folder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace lt {
namespace {

class ComputerName : public testing::Test {
protected:
    void expose(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((root.path() / file).parent_path());
        // Opening the stream truncates the file, so a second call for the same path replaces the
        // earlier text.
        std::ofstream(root.path() / file) << text;
    }

    TempFolder root;
};

TEST_F(ComputerName, IsTheFirmwaresProductNameOrElseTheHostName) {
    EXPECT_EQ(computerName(root.path(), "studio"), "studio");
    // The length 13 keeps the NUL after the 12 visible characters, which a plain literal would
    // lose; the name must come back without it.
    expose("sys/firmware/devicetree/base/model", std::string("Pi 4 Model B\0", 13));
    EXPECT_EQ(computerName(root.path(), "studio"), "Pi 4 Model B");
    expose("sys/class/dmi/id/product_name", " \n");
    EXPECT_EQ(computerName(root.path(), "studio"), "Pi 4 Model B") << "a blank name is no name";
    expose("sys/class/dmi/id/product_name", "Aspire A515-54\n");
    EXPECT_EQ(computerName(root.path(), "studio"), "Aspire A515-54");
}

TEST_F(ComputerName, IsNeverAPlaceholderThatTheMakerLeftUnfilled) {
    for (const char* placeholder : {"To Be Filled By O.E.M.\n", "System Product Name\n", "Default string\n"}) {
        // No device tree model exists in this test, so a refused product name leaves just the host
        // name.
        expose("sys/class/dmi/id/product_name", placeholder);
        EXPECT_EQ(computerName(root.path(), "studio"), "studio") << placeholder;
    }
}

} // namespace
} // namespace lt
