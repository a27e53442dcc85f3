/*
 * Composes a plain-text mail and either sends it to an SMTP server through libcurl or, when no
 * smtpUrl is set, writes it as a file into the outbox folder. outboxFolder makes the same test as
 * sendMail, so a caller gets a folder name only when mail really goes there. Messages are built
 * with bare newlines, which only the SMTP path converts. sendMail blocks until the mail is
 * delivered or has failed, so ConfirmScripts defers it to its mailing work.
 */
#include "server/accounts/mailer.h"

#include "base/files.h"
#include "base/log.h"
#include "base/unicode.h"
#include "server/core/secrets.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/chrono.h>
#include <sodium.h>

namespace lt::server {
namespace {

/// The game waits 11 seconds for our answer.
constexpr long smtpSeconds = 8;

/// RFC 2047's encoded words, each of whole letters and short enough for a line of its own.
std::string encodedHeader(std::string_view text) {
    // Printable ASCII goes out as it is. Any other byte, a line break included, has the whole text
    // encoded, so a subject cannot break out of its header line.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte >= ' ' && byte < 0x7f; }))
        return std::string(text);
    // 45 bytes make 60 base64 characters, and the 12 around them bring a word to 72, within the
    // standard's limit of 75.
    constexpr size_t bytesPerWord = 45;
    std::vector<std::string> words;
    for (size_t first = 0; first < text.size();) {
        size_t end = std::min(first + bytesPerWord, text.size());
        // Steps back to the start of a UTF-8 letter. In text of two-byte Cyrillic letters, byte 45
        // is the second half of one, so the word ends at 44.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        const std::string_view piece = text.substr(first, end - first);
        std::string base64(sodium_base64_ENCODED_LEN(piece.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(base64.data(), base64.size(), reinterpret_cast<const unsigned char*>(piece.data()),
                          piece.size(), sodium_base64_VARIANT_ORIGINAL);
        // The computed size includes the closing zero byte, which must not get into the header.
        base64.resize(base64.find('\0'));
        words.push_back("=?UTF-8?B?" + base64 + "?=");
        first = end;
    }
    // The space after the newline marks the next line as a continuation of the same header.
    return join(words, "\n ");
}

// The Message-ID takes its domain from the sender's address; without an @, find gives npos, npos +
// 1 wraps to 0, and the whole text is used.
std::string compose(const std::string& from, const Mail& mail) {
    return fmt::format("Date: {:%a, %d %b %Y %H:%M:%S} +0000\n"
                       "From: Lettertrail <{}>\n"
                       "To: {}\n"
                       "Subject: {}\n"
                       "Message-ID: <{}@{}>\n"
                       "MIME-Version: 1.0\n"
                       "Content-Type: text/plain; charset=utf-8\n"
                       "Content-Transfer-Encoding: 8bit\n"
                       "\n{}",
                       fmt::gmtime(unixSeconds(mail.date)), from, mail.to, encodedHeader(mail.subject), randomToken(),
                       from.substr(from.find('@') + 1), mail.text);
}

/// The names sort in the order of writing.
constexpr const char* outboxName = "outbox";

bool writeToOutbox(const std::filesystem::path& outbox, const Mail& mail, const std::string& message) {
    // The error is ignored because a missing folder makes the write below fail, and that result is
    // returned.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(outbox, reportedByTheWrite);
    const auto name = fmt::format("{:%Y%m%d-%H%M%S}.{:03}-{}.eml", fmt::gmtime(unixSeconds(mail.date)),
                                  (mail.date.time_since_epoch() % 1s).count(), randomToken(4));
    return writeFileAtomically(outbox / name, message);
}

// Called by libcurl whenever it wants more of the message. Each call hands over at most room bytes
// and shortens the view; once it is empty, the returned 0 ends the upload.
size_t feed(char* buffer, size_t, size_t room, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const size_t count = rest.copy(buffer, room);
    rest.remove_prefix(count);
    return count;
}

bool sendOverSmtp(const Options& options, const Mail& mail, const std::string& message) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), curl_slist_free_all);
    const std::string lines = replaceAll(message, "\n", "\r\n");
    // libcurl keeps only a pointer to rest, which itself only views lines, so both must live until
    // curl_easy_perform returns.
    std::string_view rest = lines;

    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, options.smtpUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // With a password set, encryption is required, so that the password is not sent in the clear;
    // without one, it is used if the server offers it.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long{options.smtpPassword.empty() ? CURLUSESSL_TRY : CURLUSESSL_ALL});
    if (!options.smtpPassword.empty()) {
        const std::string& user = options.smtpUser.empty() ? options.mailFrom : options.smtpUser;
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, options.smtpPassword.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, options.mailFrom.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, feed);
    curl_easy_setopt(curl, CURLOPT_READDATA, &rest);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, smtpSeconds);
    // Keeps libcurl from using signals for timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        logLine(fmt::format("cannot send mail: {}", curl_easy_strerror(result)));
    return result == CURLE_OK;
}

} // namespace

std::string outboxFolder(const Options& options) {
    return options.smtpUrl.empty() ? (options.data / outboxName).string() : "";
}

bool sendMail(const Options& options, const Mail& mail) {
    const std::string message = compose(options.mailFrom, mail);
    return options.smtpUrl.empty() ? writeToOutbox(options.data / outboxName, mail, message)
                                   : sendOverSmtp(options, mail, message);
}

} // namespace lt::server
