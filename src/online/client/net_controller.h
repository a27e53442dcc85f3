#pragma once

#include "engine/graphics/sprite.h"
#include "model/game/game.h"
#include "model/online/replies.h"
#include "online/client/endpoints.h"
#include "online/client/move_upload.h"
#include "online/transport/net_controller_transfer.h"

namespace lt {

/// The online client: builds the forms, polls once a second, and publishes what the server answers. Stopping the
/// polls, which every change of poll mode does, also abandons every other request in flight.
class NetController : public NetControllerTransfer, public NetControllerURLs {
public:
    using DataConnect = lt::DataConnect;
    using DataConnectLogin = lt::DataConnectLogin;
    using DataConnectLoginCabinet = lt::DataConnectLoginCabinet;
    using DataConnectMake = lt::DataConnectMake;
    using NetGamesListLobby = lt::NetGamesListLobby;
    using NetTable = lt::NetTable;
    using TableMessage = NetTable::TableMessage;

    struct Players {
        std::vector<DataLogin> playerslist;
    };

    /// In the clear here; the password and the token are encrypted when stored.
    struct AccauntAccess {
        std::string regtoken;
        std::string login;
        std::string password;

        void fields(auto& field) {
            field("regtoken", regtoken);
            field("login", login);
            field("password", password);
        }
    };

    static inline Ref<NetController> Instance;
    static Ref<NetController> Build() { return Instance; }

    static inline Signal<std::string_view> NetActionReceive;
    static inline Signal<const NetGamesListLobby&> NetActionLobbyList;
    static inline Signal<const NetTable&> NetActionOnLobbyWait;
    // A table poll raises these four in this order.
    static inline Signal<const std::vector<TableMessage>&> NetActionChat;
    static inline Signal<const DataLogin&> NetActionOnTablePlayerOut;
    static inline Signal<const std::string&> NetActionOnTableData;
    static inline Signal<const NetTable&> NetActionOnTable;
    /// True once the table's polls have gone unanswered for `troubleAfter` seconds, false when one is answered again.
    static inline Signal<bool> NetActionConnection;
    /// True once a move has been on its way for `slowMoveAfter` seconds, false when a state has shown its fate.
    static inline Signal<bool> NetActionMoveOnItsWay;

    /// Longer than the pause between the answers of a slow network.
    static constexpr double troubleAfter = 5;
    /// Longer than a move takes to show in the polls on a sound network.
    static constexpr double slowMoveAfter = 3;
    /// Well within the two minutes in which the server knows a chat line's retry.
    static constexpr double chatPatience = 100;

    Players players; ///< who is at the table now: one who leaves drops out, and the later ones move up
    /// The table when it filled, one entry to a seat of the game, whoever has left since.
    std::vector<DataLogin> seats;
    DataLogin localplayer;
    std::string gamename = "???";
    std::string host;
    std::string netversion = "0";
    std::string constscorename = "???";
    DataConnectMake::Config indextable;
    int playerscount = 2;        ///< of the table to be made
    std::string info;            ///< the settings of the table to be made, as JSON
    std::string turntoken = "0"; ///< "0" asks for the table's state whatever it is
    AccauntAccess accauntAccess;
    DataConnectLoginCabinet cabinet;
    /// Where the server put the last confirmation mail, when it has no mail server and the game runs beside it.
    std::string mailOutbox;

    const Players& GetPlayers() const { return players; }
    bool isRepeatTikOnTable() const { return repeatTikOntable; }
    bool isRepeatTikList() const { return repeatTikList; }
    bool isRepeatTikOnLobby() const { return repeatTikOnLobby; }
    bool hasConnectionTrouble() const { return _trouble; }
    static const std::string& secret_code();

    // Polls

    void StopTiks();
    void SwapTiksToList() { swapTiksTo(repeatTikList); }
    void SwapTiksToTable() { swapTiksTo(repeatTikOntable); }
    void SwapTiksToLobby() { swapTiksTo(repeatTikOnLobby); }
    /// Turns a status text into a change of poll mode, and passes it on to the lobby.
    void NetActionToReceive(std::string_view receive);

    // Tables

    void TikOnList();
    void TikOnLobbyWait();
    void TikOntable();
    void ButtonGameMake(const std::string& data);
    void ButtonGameJoin(const std::string& _game_id);
    void ButtonTryCloseTable();
    /// Tried for as long as the server keeps the seat, and not answered with a state: that comes with a table poll,
    /// which ends the upload once it shows the move's fate. `notTaken` hears of any fate but `taken`, just before the
    /// state that shows it.
    void SendData(const std::string& data, std::function<void(MoveUpload::Fate)> notTaken = {});

    // The account

    void ActionTryEnter();
    void ActionTryLogin();
    void ActionTryRegistration();
    void ActionDropPassword();
    void ActionTryCabinetLogin();
    void ButtonLoginClose();
    void ButtonLogout();
    void SaveAccauntAccess() const;
    void DropAccauntAccess();
    void LoadAccauntAccess();
    void MakeLocalPlayer();

    // Web pages

    std::string GetCabinetURL() const;
    static void ButtonStandartEULA();
    static void ButtonPrivacyPolice();
    static void ButtonSite();
    static void ButtonDetail();

    // Other players

    /// Answers once: with the stored line, or with an empty message when every attempt has failed. Each call is a line
    /// of its own, however many attempts it takes.
    void ActionSendChat(const std::string& _tonetindex, const std::string& _message,
                        const OnReply<TableMessage>& _answer);
    void ActionSendClaim(const std::string& _tonetindex) { sendAbout(urlsendclaim, _tonetindex); }
    void ActionSendAddFriend(const std::string& _tonetindex) { sendAbout(urlsendaddfriend, _tonetindex); }
    void ActionSendLike(const std::string& _tonetindex) { sendAbout(urlsendlike, _tonetindex); }
    void ActionSendFeedBack(const std::string& title, const std::string& message);
    /// The picture comes cut to a circle, or empty when it is unusable. A failed download never answers.
    void GetNetAvatar(const std::string& index, std::function<void(const Sprite&)> response) const;
    /// For an online player or a game's player.
    bool isFriends(const auto& player) const {
        return std::ranges::count(localplayer.friendslistindex, player.netindex) > 0;
    }

    // Scores. Statistics that are not valid arrive as empty ones. A failure never answers, but the top list's calls
    // `failed` once every attempt has.

    void GetScore(const std::string& netindexlocalplayer, const std::vector<std::string>& scorenames,
                  OnReply<ResponseScore<>> _response);
    void GetBestOnlineScores(const std::string& netindexlocalplayer, const std::string& scorename,
                             OnReply<BestScore> _response, const std::function<void()>& failed = {});
    void SendScore(const std::string& netindex, const PlayerStatistics& statistics, const std::string& scorename);

protected:
    void awake() override;
    void start() override;
    void update(float seconds) override;

private:
    /// The client code, then these.
    static FormFields form(FormFields fields);
    static std::string language();
    static std::string guestName();
    /// These, then who is asking.
    FormFields signedForm(FormFields fields) const;
    FormFields seatFields() const;
    OnError dispatcher();
    /// Dispatches the status that `take` answers, and reports a failure of either.
    template <class T>
    void requestAccount(const std::string& url, FormFields fields, std::function<std::string(const T&)> take);
    /// The status of a reply that may have mailed a link, noting where the mail lies when the server kept it.
    std::string takeMail(const DataConnect& reply);

    void swapTiksTo(bool& mode);
    void takeSeat(const DataConnectMake& reply);
    double seatingPatience() const;
    void takeWaitingRoom(const NetTable& table);
    void takeTable(const NetTable& table);
    void takeSeatTimeout(const NetTable& table);
    /// The lines that this game has not seen yet, which it confirms with its next poll.
    std::vector<TableMessage> unseenLines(const std::vector<TableMessage>& lines);
    /// Ends the upload of a move once a state shows its fate.
    void judgeMove(const std::string& state);
    /// The next poll asks for the table's state whatever the token, once the server's answer to the move is known.
    void wantState(std::string_view why);
    void watchConnection();
    void watchMove();
    void sendAbout(const std::string& url, const std::string& tonetindex);

    bool repeatTikOntable = false;
    bool repeatTikList = false;
    bool repeatTikOnLobby = false;
    int nextUpdate = 1; ///< the second of scene time from which the next poll may start
    bool _trouble = false;
    int _chatSeen = 0; ///< the serial of the last chat line of this seat that came
    RoutineHandle _upload;
    MoveUpload _move;
    std::function<void(MoveUpload::Fate)> _moveNotTaken;
    /// Outlives the polls in flight, whose answers write the token that they bring.
    bool _stateWanted = false;
    bool _moveSlow = false;
    int _chatLines = 0; ///< sent in this run
};

} // namespace lt
