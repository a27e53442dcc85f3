/*
 * Sends damaged forms, malformed HTTP and a turn that cannot be stored, and checks that the server
 * answers as expected, leaves its database alone when it refuses, and goes on serving other
 * players. Mutator draws the damage from a seed. Hostile keeps three devices, the scene they are
 * put in and a valid form for each script; a test spoils such a form and sends it over a raw
 * socket. The forms carry the ids and tokens of the current tables, so setScene has to run before
 * validRequests.
 */
#include "server/fixture.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <random>
#include <re2/re2.h>
#include <set>

namespace lt::server {
namespace {

/// Spoils texts in ways that a seed repeats.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    // From 0 to `count` - 1, so `count` must not be 0.
    size_t below(size_t count) { return _random() % count; }

    std::string spoil(std::string text) {
        // The null byte needs the constructor with a count, since a plain literal would end at it
        // and come out empty.
        static const std::string poisons[] = {"",
                                              "-1",
                                              "99999999999999999999",
                                              "1e999",
                                              "null",
                                              "[]",
                                              "{}",
                                              "\"",
                                              "' OR 1=1 --",
                                              "\xff\xfe",
                                              "\r\n",
                                              "%",
                                              "&",
                                              std::string(1, '\0'),
                                              std::string(20'000, '['),
                                              std::string(70'000, 'A')};
        const std::string& poison = poisons[below(std::size(poisons))];
        // May be one past the last character, so an empty text works too: there the one-byte
        // replacement simply appends.
        const size_t place = below(text.size() + 1);
        // The first digit at or after `place`: in "ab12" with place 1 it is the "1". Without one,
        // the last two cases return the text unchanged, so a spoiled form can still be valid.
        const size_t digit = text.find_first_of("0123456789", place);
        switch (below(6)) {
        case 0: return poison;
        case 1: return text.substr(0, place);
        case 2: return text.insert(place, poison);
        case 3: return text.replace(place, 1, 1, static_cast<char>(_random()));
        case 4: return digit == std::string::npos ? text : text.replace(digit, 1, poison);
        default: return digit == std::string::npos ? text : text.replace(digit, 1, std::to_string(below(30)));
        }
    }

private:
    std::mt19937 _random;
};

class Hostile : public ServerTest {
protected:
    void sendAndHangUp(const std::string& bytes) {
        // The answer is never read, as the socket goes out of scope right after sending.
        Socket socket;
        socket.connectTo(port());
        socket.send(bytes);
    }

    /// Reads until the server hangs up.
    Reply exchange(const std::string& bytes) {
        Socket socket;
        socket.connectTo(port());
        socket.send(bytes);
        std::string heard;
        // Ends only when the server closes the connection, so a request has to ask for that or use
        // HTTP/1.0. Otherwise receive() runs into its timeout and throws.
        for (std::string more; !(more = socket.receive()).empty();)
            heard += more;
        Reply reply;
        RE2::PartialMatch(heard, R"(^HTTP/1\.1 (\d+))", &reply.status);
        // If there is no blank line, find gives npos, min turns it into the length, and the body
        // is empty. Otherwise the body keeps the blank line in front.
        reply.body = heard.substr(std::min(heard.find("\r\n\r\n"), heard.size()));
        return reply;
    }

    std::string request(const std::string& script, const std::string& body) const {
        return postRequest(script, body, "Connection: close\r\nCookie: " + ann.cookies + "\r\n");
    }

    /// Ann's turn at a fresh table, whatever earlier requests did.
    void setScene() {
        // An earlier form may have ended Ann's login, which the code 1001 shows. A failed ASSERT
        // leaves only this method, not the test that called it.
        if (ann.close() == "1001") {
            ASSERT_EQ(ann.logIn("ann@example.org", samplePassword), "100");
        }
        // An `exp` of 0 marks the record as not fetched yet. Ann sits second and so wins the game,
        // and her record then serves as the data of the last form.
        if (annsRecord.exp == 0) {
            finishGame(bob, ann);
            annsRecord = ann.scores(ann.me.netindex, {smallBoard}).at(0);
        }
        startGame(SampleGame(), {&ann, &bob});
        // Cat's table is the one that the join form names. It is made anew with ten seats, nine of
        // them free.
        cat.close();
        cat.make(SampleGame(sampleSettings(10)));
    }

    /// A valid form of every script, for the scene.
    std::vector<std::pair<std::string, Form>> validRequests() const {
        // Tests rely on the order: they pick scripts by index, and in each form the last value
        // gets at least half of the spoiling.
        const Form::value_type me{"netindex", ann.me.netindex}, to{"tonetindex", bob.me.netindex},
            id{"game_id", ann.table.game_id}, token{"gametoken", ann.table.gametoken}, name{"playername", "Ann"},
            score{"scorename", smallBoard}, game{"gamename", "lettertrail"}, password{"password", "new"};
        const SampleGame fresh(sampleSettings(4));
        return {{"login/login", {{"login", "cat@example.org"}, password, name, {"netversion", "1.0.0"}, game}},
                {"login/loginclose", {me}},
                {"login/cabinetlogin", {me}},
                {"confirm/accountregistration", {{"login", "dan@example.org"}, password, name}},
                {"confirm/passworddrop", {password, {"login", "bob@example.org"}}},
                {"lobby/list", {game, me, {"lang", "1"}}},
                {"lobby/make", {game, {"playerscount", "4"}, {"info", fresh.info()}, me, name, {"data", fresh.data()}}},
                {"lobby/join", {{"game_id", cat.table.game_id}, me, name}},
                {"lobby/close", {id, token, {"placeindex", "0"}}},
                {"table/table", {id, token, {"turntoken", ann.turntoken}, me}},
                {"table/turn", {id, token, {"data", SampleGame().playWord().data()}}},
                {"action/message", {{"message", "Ok"}, to, {"fromnetindex", ann.me.netindex}, id}},
                {"action/sendclaim", {to, me}},
                {"action/addfriend", {to, me}},
                {"action/like", {to, me}},
                {"action/sendfeedback", {me, {"word", "WORD"}, {"anotation", "A word"}, {"lang", "1"}}},
                {"score/getplayerscore", {{"scorenames", R"(["lettertrail_55_1_0"])"}, me}},
                {"score/gettopscores", {score, me}},
                {"score/sendplayerscore", {score, me, {"data", toJson(annsRecord)}}}};
    }

    // The base class has started the server by the time these devices log in.
    Device ann = member("ann");
    Device bob = member("bob");
    Device cat = guest();
    /// As the server has settled it.
    PlayerStatistics annsRecord{.exp = 0};
};

bool isRefusal(const Reply& reply) {
    const std::set<std::string> refusals{"105", "401", "701", "1000", "1001", "1002"};
    // A refusal shows either in the HTTP status or, under status 200, in the code of the reply.
    return reply.status != 200 || refusals.contains(reply.code());
}

TEST_F(Hostile, MutatedFormsAreAnsweredAndTheRefusedOnesChangeNothing) {
    Mutator mutator(7);
    int refused = 0;
    constexpr int attemptsPerScript = 40;
    const size_t scripts = validRequests().size();
    for (size_t which = 0; which < scripts; ++which) {
        setScene();
        for (int attempt = 0; attempt < attemptsPerScript; ++attempt) {
            // Built again for each attempt, because setScene may have replaced the tables and
            // tokens since the last one.
            auto [script, form] = validRequests()[which];
            // The states have the most to go wrong in, and stand last.
            std::string& value = (attempt % 2 ? form.back() : form[mutator.below(form.size())]).second;
            value = mutator.spoil(value);
            // Attempts 0, 5, 10 and so on, 8 of the 40, spoil the encoded body as well, which can
            // break the syntax of the form and not just a value.
            const std::string body = attempt % 5 ? encodeForm(form) : mutator.spoil(encodeForm(form));
            SCOPED_TRACE(script + " " + body.substr(0, 2000));

            const std::string before = wholeDatabase();
            const Reply reply = exchange(request(script, body));
            ASSERT_THAT(reply.status, AnyOf(200, 400, 413));
            if (isRefusal(reply)) {
                ++refused;
                ASSERT_EQ(wholeDatabase(), before);
            } else if (wholeDatabase() != before) {
                // An accepted form may have closed the table or the login that the next attempts
                // need.
                setScene();
            }
        }
    }
    // There are 19 scripts with 40 attempts each, 760 in all, so these bounds leave at least 61
    // that were not refused.
    EXPECT_THAT(refused, AllOf(Gt(300), Lt(700))) << "the mutations should land on both sides";
}

TEST_F(Hostile, BrokenHttpHarmsNobodyElse) {
    setScene();
    Mutator mutator(11);
    // Index 9 is table/table, here as Ann's own poll.
    const std::string poll = request("table/table", encodeForm(validRequests()[9].second));
    const std::string part = "--edge\r\nContent-Disposition: form-data; name=\"avatar\"\r\n\r\n12345\r\n--edge--\r\n";
    for (int attempt = 0; attempt < 300; ++attempt) {
        sendAndHangUp(mutator.spoil(poll));
        const std::string body = mutator.spoil(part);
        // HTTP/1.0 makes the server hang up after its answer, which exchange() waits for. The
        // length is that of the spoiled body, so the damage lies in the parts and not in the
        // framing. Every ninth attempt, from the first on, names an empty boundary.
        const Reply reply = exchange(fmt::format("POST /multiv5/login/cabinet.php HTTP/1.0\r\nContent-Length: {}\r\n"
                                                 "Content-Type: multipart/form-data; boundary={}\r\n\r\n{}",
                                                 body.size(), attempt % 9 ? "edge" : "", body));
        ASSERT_THAT(reply.status, AnyOf(400, 403));
    }

    const std::string head = "POST /multiv5/table/turn.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\n";
    // No body follows, so the announced length alone has to bring the 413.
    EXPECT_EQ(exchange(head + "Content-Length: 99999999999\r\n\r\n").status, 413);
    // Chunk sizes are hexadecimal: 80000 stands for 524,288 bytes, as many as follow. Here no
    // length is announced beforehand.
    const std::string chunk = "80000\r\n" + std::string(0x80000, 'x') + "\r\n";
    EXPECT_EQ(exchange(head + "Transfer-Encoding: chunked\r\n\r\n" + chunk + "0\r\n\r\n").status, 413);
    // Hanging up while a worker has the request.
    sendAndHangUp(request("login/login", encodeForm({{"login", "bob@example.org"}, {"password", "wrong"}})));
    EXPECT_EQ(bob.poll().error, "0");
}

TEST_F(Hostile, ATurnThatCannotBeStoredIsNeitherAcknowledgedNorShown) {
    setScene();
    SQLite::Database database((folder.path() / "server.db").string(), SQLite::OPEN_READWRITE, 10'000);
    // Makes any update of a table's row fail until the trigger is dropped.
    database.exec("CREATE TRIGGER full BEFORE UPDATE ON game_tables BEGIN SELECT RAISE(FAIL, 'no room'); END");
    const SampleGame moved = SampleGame().playWord();
    EXPECT_EQ(ann.turn(moved), "HTTP 500");
    // Empty data means that Bob sees nothing new. The same turn is then sent again, so the failed
    // attempt must not have used it up.
    EXPECT_EQ(bob.poll().subdata.data, "");
    database.exec("DROP TRIGGER full");
    EXPECT_EQ(ann.turn(moved), "0");
    EXPECT_EQ(bob.poll().subdata.data, moved.data());
}

} // namespace
} // namespace lt::server
