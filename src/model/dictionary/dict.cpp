#include "model/dictionary/dict.h"

#include "base/unicode.h"

#include <algorithm>
#include <pugixml.hpp>

namespace lt {
namespace {

/// Keeping an element's first text in the element itself saves two nodes in five.
constexpr unsigned parseOptions = pugi::parse_default | pugi::parse_embed_pcdata;

/// True for a word of Latin and Russian capitals, which is nearly every word and needs no case tables.
bool isPlainKey(std::string_view word) {
    for (size_t at = 0; at < word.size(); ++at) {
        if (word[at] >= 'A' && word[at] <= 'Z')
            continue;
        const bool russian = word[at] == '\xD0' && ++at < word.size() && word[at] >= '\x90' && word[at] <= '\xAF';
        if (!russian)
            return false;
    }
    return true;
}

/// Visits the nodes below `root` in document order, without recursion.
void forEachBelow(pugi::xml_node root, auto visit) {
    for (pugi::xml_node node = root.first_child(); node;) {
        visit(node);
        pugi::xml_node next = node.first_child();
        for (; !next && node != root; node = node.parent())
            next = node.next_sibling();
        node = next;
    }
}

/// All the text inside the element, without line feeds, in `text`.
void readText(pugi::xml_node element, std::string& text) {
    text = element.value();
    forEachBelow(element, [&](pugi::xml_node part) { text += part.value(); });
    if (text.find('\n') != std::string::npos)
        std::erase(text, '\n');
}

Dict::VerDict versionOf(pugi::xml_node root) {
    return {parseInt(root.attribute("ver").value()).value_or(0),
            LocalTime::parse(root.attribute("date").value()).value_or(LocalTime{})};
}

struct StringWriter : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

} // namespace

std::optional<Dict> parseDict(std::string xml) {
    constexpr size_t usualEntryBytes = 128;
    // Workers read dictionaries, and must not read the clock: the file gives the version.
    Dict dict{.versdict = {.dateTime = LocalTime{}}};
    dict.FullDict.reserve(xml.size() / usualEntryBytes, xml.size());

    pugi::xml_document document;
    if (!document.load_buffer_inplace(xml.data(), xml.size(), parseOptions))
        return std::nullopt;
    dict.versdict = versionOf(document.document_element());

    std::string name;
    std::string description;
    forEachBelow(document.document_element(), [&](pugi::xml_node node) {
        if (std::string_view(node.name()) != "word")
            return;
        readText(node.child("name"), name);
        readText(node.child("des"), description);
        if (!isPlainKey(name))
            name = dictKey(name);
        if (!name.empty())
            dict.FullDict.add(name, trimmed(description));
    });
    return dict;
}

Dict::VerDict parseDictVersion(std::string_view xml) {
    // A cut document is an error, but what was read before the cut stays.
    const std::string_view head = xml.substr(0, xml.find("<word"));
    pugi::xml_document document;
    document.load_buffer(head.data(), head.size());
    return versionOf(document.document_element());
}

std::string dictToXml(const Dict& dict) {
    StringWriter output;
    output.text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<items ver=\"" + std::to_string(dict.versdict.ver) +
                  "\" date=\"" + dict.versdict.dateTime.isoText() + "\">\n";
    // One element is filled and printed over and over: a tree of all of them would triple the memory.
    pugi::xml_document document;
    pugi::xml_node word = document.append_child("word");
    pugi::xml_text name = word.append_child("name").text();
    pugi::xml_text description = word.append_child("des").text();
    for (size_t index = 0; index < dict.FullDict.size(); ++index) {
        name.set(std::string(dict.FullDict.word(index)).c_str());
        description.set(std::string(dict.FullDict.description(index)).c_str());
        word.print(output, "", pugi::format_raw, pugi::encoding_utf8);
        output.text += '\n';
    }
    output.text += "</items>\n";
    return std::move(output.text);
}

std::string dictKey(std::string_view word) {
    std::string key = toUpper(word);
    std::erase_if(key, [](char letter) { return letter == ' ' || letter == '\n'; });
    return key;
}

std::string storableInXml(std::string_view text) {
    const auto isForbidden = [](char32_t letter) {
        return (letter < U' ' && letter != U'\t' && letter != U'\n' && letter != U'\r') || letter == 0xFFFE ||
               letter == 0xFFFF;
    };
    std::u32string letters = decodeUtf8(text);
    std::ranges::replace_if(letters, isForbidden, U'\uFFFD');
    return encodeUtf8(letters);
}

} // namespace lt
