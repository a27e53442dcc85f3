/*
 * Checks that withContact puts the given address in place of {contact} and, for an empty address,
 * drops the whole Contact section together with the line breaks before it.
 */
#include "base/legal_text.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST(LegalText, NamesTheContactOnlyWhereOneIsSet) {
    const std::string text = "<b>Terms</b>\n\n<b>Coins</b>\nNo money.\n\n<b>Contact</b>\nWrite to {contact}\n";
    EXPECT_EQ(withContact(text, "ops@example.org"),
              "<b>Terms</b>\n\n<b>Coins</b>\nNo money.\n\n<b>Contact</b>\nWrite to ops@example.org\n");
    EXPECT_EQ(withContact(text, ""), "<b>Terms</b>\n\n<b>Coins</b>\nNo money.");
}

} // namespace
} // namespace lt
