#include "base/json.h"

#include "base/unicode.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>

namespace lt::json {
namespace {

/// Takes the text's values one by one into the target's places. Every value, key or container past the deepest
/// nesting fails, as does a value that its place cannot take.
class Reader {
public:
    explicit Reader(Target root) : _root(root) {}

    bool null() {
        const Slot slot = take();
        return !slot.isTooDeep && (slot.isOptional || !slot.target.shape);
    }
    bool boolean(bool value) { return put(&Shape::boolean, value); }
    bool integer(std::int64_t value) { return put(&Shape::integer, value); }
    bool natural(std::uint64_t value) { return put(&Shape::natural, value); }
    bool real(double value) { return put(&Shape::real, value); }
    bool text(std::string& value) { return put(&Shape::text, value); }

    bool beginObject() {
        const Slot slot = take();
        if (slot.isTooDeep || (slot.target.shape && !slot.target.shape->member))
            return false;
        _open.push_back({.container = slot.target, .isRecord = true});
        return true;
    }
    bool key(std::string_view key) {
        Frame& record = _open.back();
        if (std::ssize(_open) >= deepestNesting)
            return false;
        _next = {};
        if (!record.container.shape)
            return true;
        int position = 0;
        _next = record.container.shape->member(record.container.place, key, position);
        if (!_next.shape)
            return true;
        // Readers disagree on which of two values counts, so a text that gives both is read by none.
        return record.see(position);
    }
    bool beginArray() {
        const Slot slot = take();
        if (slot.isTooDeep || (slot.target.shape && !slot.target.shape->append))
            return false;
        if (slot.target.shape)
            slot.target.shape->clear(slot.target.place);
        _open.push_back({.container = slot.target, .isRecord = false});
        return true;
    }
    void end() { _open.pop_back(); }

private:
    struct Frame {
        Target container;
        bool isRecord = false;
        /// The positions of the members read so far.
        std::uint64_t seen = 0;
        std::vector<int> seenFurther;

        /// False when the member was read before.
        bool see(int position) {
            if (position >= 64) {
                if (std::ranges::count(seenFurther, position) > 0)
                    return false;
                seenFurther.push_back(position);
                return true;
            }
            const std::uint64_t bit = std::uint64_t(1) << position;
            return !(std::exchange(seen, seen | bit) & bit);
        }
    };
    /// Where a value that begins now goes. A member may be null, which leaves it as it was.
    struct Slot {
        Target target;
        bool isOptional = false;
        bool isTooDeep = false;
    };

    Slot take() {
        if (std::ssize(_open) >= deepestNesting)
            return {.isTooDeep = true};
        if (_open.empty())
            return {.target = _root};
        const Frame& top = _open.back();
        if (top.isRecord)
            return {.target = std::exchange(_next, {}), .isOptional = true};
        if (!top.container.shape)
            return {};
        return {.target = top.container.shape->append(top.container.place)};
    }

    template <class Value>
    bool put(bool (*Shape::*taker)(void*, Value), auto&& value) {
        const Slot slot = take();
        if (slot.isTooDeep)
            return false;
        if (!slot.target.shape)
            return true;
        const auto take = slot.target.shape->*taker;
        return take && take(slot.target.place, value);
    }

    const Target _root;
    std::vector<Frame> _open;
    /// The member whose key came last.
    Target _next;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// JSON as the standard has it: no comments, no trailing commas, strings of well-formed UTF-8, and one value with
/// nothing but white space around it, after an optional byte order mark.
class Parser {
public:
    Parser(std::string_view text, Reader& reader)
        : _at(text.data()), _end(text.data() + text.size()), _reader(reader) {}

    bool parse() {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        if (std::string_view(_at, _end).starts_with(byteOrderMark))
            _at += byteOrderMark.size();
        skipSpace();
        if (!value())
            return false;
        skipSpace();
        return _at == _end;
    }

private:
    bool value() {
        if (_at == _end)
            return false;
        switch (*_at) {
        case '{': return object();
        case '[': return array();
        case '"': {
            std::string text;
            return string(text) && _reader.text(text);
        }
        case 't': return literal("true") && _reader.boolean(true);
        case 'f': return literal("false") && _reader.boolean(false);
        case 'n': return literal("null") && _reader.null();
        default: return number();
        }
    }

    bool object() {
        ++_at;
        if (!_reader.beginObject())
            return false;
        skipSpace();
        if (!take('}')) {
            do {
                skipSpace();
                if (_at == _end || *_at != '"' || !string(_key) || !_reader.key(_key))
                    return false;
                skipSpace();
                if (!take(':'))
                    return false;
                skipSpace();
                if (!value())
                    return false;
                skipSpace();
            } while (take(','));
            if (!take('}'))
                return false;
        }
        _reader.end();
        return true;
    }

    bool array() {
        ++_at;
        if (!_reader.beginArray())
            return false;
        skipSpace();
        if (!take(']')) {
            do {
                skipSpace();
                if (!value())
                    return false;
                skipSpace();
            } while (take(','));
            if (!take(']'))
                return false;
        }
        _reader.end();
        return true;
    }

    /// From the opening quote to past the closing one.
    bool string(std::string& text) {
        text.clear();
        ++_at;
        for (;;) {
            const char* run = _at;
            while (_at != _end && *_at != '"' && *_at != '\\' && static_cast<unsigned char>(*_at) >= 0x20 &&
                   static_cast<unsigned char>(*_at) < 0x80)
                ++_at;
            text.append(run, _at);
            if (_at == _end)
                return false;
            const auto byte = static_cast<unsigned char>(*_at);
            if (byte == '"') {
                ++_at;
                return true;
            }
            if (byte < 0x20)
                return false;
            if (!(byte == '\\' ? escape(text) : letter(text)))
                return false;
        }
    }

    bool letter(std::string& text) {
        const int length = letterLength(std::string_view(_at, _end));
        text.append(_at, _at + length);
        _at += length;
        return length > 0;
    }

    bool escape(std::string& text) {
        if (++_at == _end)
            return false;
        const char kind = *_at++;
        switch (kind) {
        case '"': text += '"'; return true;
        case '\\': text += '\\'; return true;
        case '/': text += '/'; return true;
        case 'b': text += '\b'; return true;
        case 'f': text += '\f'; return true;
        case 'n': text += '\n'; return true;
        case 'r': text += '\r'; return true;
        case 't': text += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        int unit = hexUnit();
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
            return false;
        char32_t letter = static_cast<char32_t>(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (!take('\\') || !take('u'))
                return false;
            const int low = hexUnit();
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            letter = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
        }
        text += encodeUtf8(letter);
        return true;
    }

    /// Four hexadecimal digits, or -1.
    int hexUnit() {
        if (_end - _at < 4)
            return -1;
        int unit = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const int value = hexDigit(*_at++);
            if (value < 0)
                return -1;
            unit = unit * 16 + value;
        }
        return unit;
    }

    bool number() {
        const char* begin = _at;
        const bool negative = take('-');
        if (!take('0') && !digits())
            return false;
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!digits())
                return false;
        }
        if (take('e') || take('E')) {
            whole = false;
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        // A whole number too large for an integer is read as a real one.
        if (whole && negative) {
            std::int64_t value = 0;
            if (std::from_chars(begin, _at, value).ec == std::errc())
                return _reader.integer(value);
        } else if (whole) {
            std::uint64_t value = 0;
            if (std::from_chars(begin, _at, value).ec == std::errc())
                return _reader.natural(value);
        }
        const double value = real(begin);
        return std::isfinite(value) && _reader.real(value);
    }

    /// By the C library, as the text is rare and its rounding exact there; the library reads the locale's decimal
    /// point.
    double real(const char* begin) const {
        std::string number(begin, _at);
        if (const char point = *std::localeconv()->decimal_point; point != '.')
            std::ranges::replace(number, '.', point);
        return std::strtod(number.c_str(), nullptr);
    }

    bool digits() {
        const char* begin = _at;
        while (_at != _end && isDigit(*_at))
            ++_at;
        return _at != begin;
    }

    bool literal(std::string_view word) {
        if (!std::string_view(_at, _end).starts_with(word))
            return false;
        _at += word.size();
        return true;
    }

    bool take(char c) {
        if (_at == _end || *_at != c)
            return false;
        ++_at;
        return true;
    }

    void skipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\t' || *_at == '\n' || *_at == '\r'))
            ++_at;
    }

    const char* _at;
    const char* const _end;
    Reader& _reader;
    /// Kept, since every key of a record would otherwise take memory of its own.
    std::string _key;
};

} // namespace

bool readInto(std::string_view text, Target target) {
    Reader reader(target);
    return Parser(text, reader).parse();
}

} // namespace lt::json
