#pragma once

#include "base/clock.h"
#include "model/dictionary/word_map.h"

// A dictionary and its file: <items ver="1" date="…"><word><name>…</name><des>…</des></word>…</items>
namespace lt {

struct Dict {
    struct VerDict {
        int ver = 0;
        LocalTime dateTime = localNow();
    };

    VerDict versdict;
    WordMap FullDict;
};

/// Nothing for a text that is not XML. Of equal words the first counts; one without a name is left out.
std::optional<Dict> parseDict(std::string xml);
/// Reads no further than the root element's attributes.
Dict::VerDict parseDictVersion(std::string_view xml);
std::string dictToXml(const Dict& dict);

/// A word as dictionaries hold it: in upper case, without blanks and line feeds.
std::string dictKey(std::string_view word);
/// The text with U+FFFD for whatever an XML file cannot hold.
std::string storableInXml(std::string_view text);

} // namespace lt
