/*
 * Answers the backend's requests from one SQLite database, with simulated players to fill the
 * boards. A login finds or creates an account through a device or social link and keeps its id in
 * `_playerId`, which later requests act on. Scores belong to a statistic, a version and an
 * account; CurrentVersion starts a new version when a new week is first noticed, so even reads can
 * write. Board requests resolve the version, rank all its scores in Ranking and let a callback
 * pick rows. The server functions reuse those same steps and wrap them as JSON.
 */
#include "sdk/backend/LocalBackend.h"

#include <algorithm>
#include <random>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "sdk/backend/WeeklyCalendar.h"

namespace sdk::backend {

namespace {

using V = SqliteDatabase::Value;

// LoginBy and Link run either query through FindAccount, so both must take the key as ?1 and
// return the account id in the first column.
const char* const FindDeviceSql = "SELECT account_id FROM device_links WHERE device_id = ?1";
const char* const FindSocialSql = "SELECT account_id FROM social_links WHERE token_hash = ?1";

constexpr const char* NotLoggedIn = "NotLoggedIn";
constexpr const char* StatisticNotFound = "StatisticNotFound";

// `baseScore` is the middle of the player's weekly range. The order of the table below decides the
// ids, the first row becoming SIM01, so reordering it changes who gets which id in a new database.
struct SimulatedPlayer {
    const char* name;
    int baseScore;
};

// Believable players of a word game in both of its languages.
const SimulatedPlayer Simulated[] = {
    {"Anna K.", 940}, {"Mikhail", 820}, {"Sofia_R", 760}, {"Olga", 610},  {"Dmitry B.", 540}, {"Lena Words", 470},
    {"Tom W.", 390},  {"Ivan", 320},    {"Marta", 260},   {"Kira", 180},  {"Alex P.", 120},   {"Nina", 60},
};

// A stable number in [0, 1) for a simulated player's week.
double WeekNoise(const std::string& playerId, const std::string& statistic, int version) {
    // Mixes the bytes of all three texts into one number, with unsigned overflow wrapping around.
    // Nothing random enters, so seeding the same week again gives the same score, while another
    // version gives another one.
    std::uint64_t hash = 1469598103934665603ull;
    for (const std::string& part : {playerId, statistic, std::to_string(version)})
        for (unsigned char c : part) hash = (hash ^ c) * 1099511628211ull;
    // Keeps four decimals: a remainder of 5000 gives 0.5, and the largest result is 0.9999.
    return static_cast<double>(hash % 10000) / 10000.0;
}

// The final Z is literal text, so the caller must pass a UTC time; nothing is converted here.
std::string IsoUtc(const engine::DateTime& utc) { return utc.ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'"); }

// These key names are part of the server functions' answers, for board rows and for the player's
// own profile.
nlohmann::json ProfileJson(const PlayerProfile& profile) {
    return {{"PlayerId", profile.playerId}, {"DisplayName", profile.displayName}, {"AvatarUrl", profile.avatarUrl}};
}

}  // namespace

// An empty clock is replaced by the engine's UTC clock; both branches are a UtcClock so the
// conditional has one type. Simulated players are added only once the tables are there.
LocalBackend::LocalBackend(const std::filesystem::path& file, UtcClock utcNow)
    : _db(file), _utcNow(utcNow ? std::move(utcNow) : UtcClock([] { return engine::Clock::UtcNow(); })) {
    if (CreateSchema()) SeedSimulatedPlayers();
}

const std::vector<std::string>& LocalBackend::SimulatedNames() {
    // Built once on first use and shared afterwards, so the returned reference stays valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& player : Simulated) list.emplace_back(player.name);
        return list;
    }();
    return names;
}

// Turns a token into 16 hex digits, the only form of it that social_links stores. Equal tokens
// must keep giving equal digits: changing the calculation would leave existing links impossible to
// find.
std::string LocalBackend::Fingerprint(const std::string& token) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : token) hash = (hash ^ c) * 1099511628211ull;
    return fmt::format("{:016X}", hash);
}

// Can run at each opening, since existing tables are left alone. For the same reason a column
// added to these statements does not reach a database that already has the table. In social_links
// the primary key and the UNIQUE account together allow one account per token and one token per
// account.
bool LocalBackend::CreateSchema() {
    static const char* const statements[] = {
        "CREATE TABLE IF NOT EXISTS accounts(id TEXT PRIMARY KEY, display_name TEXT NOT NULL DEFAULT '', "
        "avatar_url TEXT NOT NULL DEFAULT '', simulated INTEGER NOT NULL DEFAULT 0, "
        "base_score INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS device_links(device_id TEXT PRIMARY KEY, "
        "account_id TEXT NOT NULL REFERENCES accounts(id), model TEXT NOT NULL DEFAULT '', os TEXT NOT NULL DEFAULT '')",
        "CREATE TABLE IF NOT EXISTS social_links(token_hash TEXT PRIMARY KEY, "
        "account_id TEXT NOT NULL UNIQUE REFERENCES accounts(id))",
        "CREATE TABLE IF NOT EXISTS statistic_versions(name TEXT NOT NULL, version INTEGER NOT NULL, "
        "week_start_ms INTEGER NOT NULL, PRIMARY KEY(name, version))",
        "CREATE TABLE IF NOT EXISTS statistic_values(name TEXT NOT NULL, version INTEGER NOT NULL, "
        "account_id TEXT NOT NULL REFERENCES accounts(id), value INTEGER NOT NULL, updated_ms INTEGER NOT NULL, "
        "PRIMARY KEY(name, version, account_id))",
        "CREATE TABLE IF NOT EXISTS inventory(instance_id TEXT PRIMARY KEY, "
        "account_id TEXT NOT NULL REFERENCES accounts(id), item_id TEXT NOT NULL, remaining_uses INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, scope TEXT NOT NULL, "
        "account_id TEXT, name TEXT NOT NULL, body TEXT NOT NULL, time_ms INTEGER NOT NULL)",
    };
    // One transaction: the tables come together, with one write to disk.
    SqliteDatabase::Transaction transaction(_db);
    // Leaves without Commit on the first failing statement; the constructor then skips the
    // seeding.
    for (const char* sql : statements)
        if (!_db.Execute(sql)) return false;
    return transaction.Commit();
}

// One simulated account is enough to skip the whole seeding, so names added to the table later do
// not appear in an existing database.
void LocalBackend::SeedSimulatedPlayers() {
    if (_db.QueryInt("SELECT COUNT(*) FROM accounts WHERE simulated = 1").value_or(0) > 0) return;
    SqliteDatabase::Transaction transaction(_db);
    int index = 0;
    for (const auto& player : Simulated) {
        // The index is raised before use, giving SIM01 to SIM12. It also serves as a small
        // creation time in list order.
        _db.Execute(
            "INSERT OR IGNORE INTO accounts(id, display_name, simulated, base_score, created_ms) VALUES(?1, ?2, 1, ?3, ?4)",
            {V(fmt::format("SIM{:02d}", ++index)), V(std::string(player.name)), V(std::int64_t{player.baseScore}),
             V(std::int64_t{index})});
    }
    transaction.Commit();
}

// Gives the simulated players their scores for one version. It opens no transaction of its own
// because CurrentVersion calls it inside one. Existing rows are ignored, so a repeated call
// changes no score.
void LocalBackend::SeedSimulatedScores(const std::string& statistic, int version) {
    const auto players = _db.Query("SELECT id, base_score FROM accounts WHERE simulated = 1");
    if (!players) return;
    for (const auto& row : *players) {
        const std::string id = SqliteDatabase::AsText(row[0]);
        const double noise = WeekNoise(id, statistic, version);
        if (noise < 0.12) continue;  // this one did not play that week
        // The factor runs from about 0.85 to just under 1.2. With a base of 940 and a noise of 0.5
        // it is 0.8 + 0.2 = 1, so the score is 940.
        const auto value = static_cast<std::int64_t>(SqliteDatabase::AsInt(row[1]) * (0.8 + 0.4 * noise));
        // An update time of 0 places simulated players ahead of a real player with the same score.
        // The lower bound of 1 keeps a seeded score above zero.
        _db.Execute("INSERT OR IGNORE INTO statistic_values(name, version, account_id, value, updated_ms) "
                    "VALUES(?1, ?2, ?3, ?4, 0)",
                    {V(statistic), V(std::int64_t{version}), V(id), V(std::max<std::int64_t>(value, 1))});
    }
}

// Times written by requests and the week calculation both come from the injected clock, so they
// move together in tests.
std::int64_t LocalBackend::NowMs() const { return WeeklyCalendar::ToUnixMs(_utcNow()); }

// Start of the running week plus one week. It depends on the clock alone, so a board of an earlier
// version also carries the running week's reset.
engine::DateTime LocalBackend::NextReset() const {
    return WeeklyCalendar::FromUnixMs(WeeklyCalendar::WeekStart(NowMs()) + WeeklyCalendar::WeekMs);
}

// The closed list of accepted statistics; a name outside it is refused by the update, board and
// function requests.
const std::vector<std::string>& LocalBackend::Statistics() {
    static const std::vector<std::string> names = {"Weekly_Android", "Weekly_Dev"};
    return names;
}

bool LocalBackend::IsStatistic(const std::string& name) {
    const auto& names = Statistics();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Returns the running version and creates it when needed, so callers must expect a write. Versions
// start at 1; 0 means an unknown statistic or a failed read.
int LocalBackend::CurrentVersion(const std::string& statistic) {
    if (!IsStatistic(statistic)) return 0;
    const std::int64_t weekStart = WeeklyCalendar::WeekStart(NowMs());
    const auto latest = _db.Query(
        "SELECT version, week_start_ms FROM statistic_versions WHERE name = ?1 ORDER BY version DESC LIMIT 1",
        {V(statistic)});
    if (!latest) return 0;
    // A stored week equal to or later than the clock's keeps its version, so a clock set back does
    // not open another one.
    if (!latest->empty() && SqliteDatabase::AsInt(latest->front()[1]) >= weekStart)
        return static_cast<int>(SqliteDatabase::AsInt(latest->front()[0]));
    // First use of the statistic, or a new week: the board moves on to a fresh version.
    const int version = latest->empty() ? 1 : static_cast<int>(SqliteDatabase::AsInt(latest->front()[0])) + 1;
    // Versions count the weeks in which the statistic was used, not calendar weeks: if version 3
    // is the latest and two weeks pass without a request, the next one is 4. The version row and
    // its simulated scores are committed together.
    SqliteDatabase::Transaction transaction(_db);
    _db.Execute("INSERT INTO statistic_versions(name, version, week_start_ms) VALUES(?1, ?2, ?3)",
                {V(statistic), V(std::int64_t{version}), V(weekStart)});
    SeedSimulatedScores(statistic, version);
    // Scores already stored for the previous version stay as they are, since the inserts ignore
    // existing rows.
    if (version > 1) SeedSimulatedScores(statistic, version - 1);
    transaction.Commit();
    return version;
}

// One generator per process, seeded on first use and shared by all instances. Ids are 16 hex
// digits, padded with zeros; the table's primary key refuses a repeated one.
std::string LocalBackend::NewAccountId() {
    static std::mt19937_64 generator{std::random_device{}()};
    return fmt::format("{:016X}", generator());
}

// A failed query and a missing row both come back as no account, so callers cannot tell them
// apart.
std::optional<std::string> LocalBackend::FindAccount(const char* findSql, const std::string& key) {
    const auto rows = _db.Query(findSql, {V(key)});
    if (!rows || rows->empty()) return std::nullopt;
    return SqliteDatabase::AsText(rows->front()[0]);
}

// Name and avatar start empty through the column defaults. The caller holds the transaction,
// because an account without a link could not be logged into again.
std::optional<std::string> LocalBackend::CreateAccount() {
    const std::string id = NewAccountId();
    if (!_db.Execute("INSERT INTO accounts(id, created_ms) VALUES(?1, ?2)", {V(id), V(NowMs())})) return std::nullopt;
    return id;
}

// Shared by both logins: `key` is what `findSql` looks for and `link` stores it for a new account.
// `_playerId` changes only on success, so after a failed login the previous player is still logged
// in.
LoginResult LocalBackend::LoginBy(const char* findSql, const std::string& key, bool create,
                                  const std::function<bool(const std::string&)>& link) {
    LoginResult result;
    if (key.empty()) {
        result.status = Status::Fail("InvalidParams");
        return result;
    }
    // A known key logs in whatever `create` says, and switches directly from another player
    // without a logout.
    if (auto account = FindAccount(findSql, key)) {
        _playerId = *account;
        result.status = Status::Ok();
        result.playerId = *account;
        return result;
    }
    if (!create) {
        result.status = Status::Fail("AccountNotFound");
        return result;
    }
    // Account and link are committed together. The conditions run in order and stop at the first
    // failure, so Commit is reached only after both inserts.
    SqliteDatabase::Transaction transaction(_db);
    auto account = CreateAccount();
    if (!account || !link(*account) || !transaction.Commit()) {
        result.status = Status::Fail("InternalServerError: " + _db.LastError());
        return result;
    }
    // Set after the commit, so the session never points to an account that was not stored.
    _playerId = *account;
    result.status = Status::Ok();
    result.playerId = *account;
    result.newlyCreated = true;
    return result;
}

// Model and system are stored only with a new link; logging in on a known device does not refresh
// them, LinkDeviceId does.
LoginResult LocalBackend::LoginWithDeviceId(const DeviceInfo& device, bool create) {
    return LoginBy(FindDeviceSql, device.deviceId, create, [&](const std::string& account) {
        return _db.Execute("INSERT INTO device_links(device_id, account_id, model, os) VALUES(?1, ?2, ?3, ?4)",
                           {V(device.deviceId), V(account), V(device.model), V(device.os)});
    });
}

LoginResult LocalBackend::LoginWithSocialToken(const std::string& token, bool create) {
    // An empty token must stay an empty key: its fingerprint would be 16 digits and pass the empty
    // check in LoginBy.
    const std::string key = token.empty() ? std::string() : Fingerprint(token);
    return LoginBy(FindSocialSql, key, create, [&](const std::string& account) {
        return _db.Execute("INSERT INTO social_links(token_hash, account_id) VALUES(?1, ?2)", {V(key), V(account)});
    });
}

// Only the session ends. Links stay in the database, so the same device or token finds the same
// account again.
void LocalBackend::Logout() { _playerId.clear(); }

// Ties a key to the logged-in account. A free key is inserted, the player's own key succeeds
// without a write, and another account's key is refused unless `force` moves it here through the
// upsert. The former owner's account itself is kept.
Status LocalBackend::Link(const char* findSql, const char* upsertSql, const std::string& key, bool force) {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    if (key.empty()) return Status::Fail("InvalidParams");
    const auto owner = FindAccount(findSql, key);
    if (owner && *owner == _playerId) return Status::Ok();
    if (owner && !force) return Status::Fail("LinkedAccountAlreadyClaimed");
    if (!_db.Execute(upsertSql, {V(key), V(_playerId)})) return Status::Fail("InternalServerError: " + _db.LastError());
    return Status::Ok();
}

// The upsert only sets the owner; model and system follow in a second statement. That one also
// runs when the device was already linked to this player, which refreshes both texts.
Status LocalBackend::LinkDeviceId(const DeviceInfo& device, bool force) {
    const Status status = Link(FindDeviceSql,
                               "INSERT INTO device_links(device_id, account_id) VALUES(?1, ?2) "
                               "ON CONFLICT(device_id) DO UPDATE SET account_id = excluded.account_id",
                               device.deviceId, force);
    if (status.ok)
        _db.Execute("UPDATE device_links SET model = ?2, os = ?3 WHERE device_id = ?1",
                    {V(device.deviceId), V(device.model), V(device.os)});
    return status;
}

// Links a token while keeping one per account. Without `force`, a player who already has a
// different token is refused before Link looks at who owns the new one.
Status LocalBackend::LinkSocialAccount(const std::string& token, bool force) {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    const std::string key = token.empty() ? std::string() : Fingerprint(token);
    const auto owner = FindAccount(FindSocialSql, key);
    const auto mine = _db.QueryInt("SELECT COUNT(*) FROM social_links WHERE account_id = ?1", {V(_playerId)});
    // Linking the player's own token again is let through, and Link then answers ok.
    if (!(owner && *owner == _playerId) && mine.value_or(0) > 0 && !force)
        return Status::Fail("AccountAlreadyLinked");
    SqliteDatabase::Transaction transaction(_db);
    // The account column is unique, so the old link has to go before the new one is inserted. The
    // player's link to this same token is spared.
    if (force) _db.Execute("DELETE FROM social_links WHERE account_id = ?1 AND token_hash <> ?2", {V(_playerId), V(key)});
    const Status status = Link(FindSocialSql,
                               "INSERT INTO social_links(token_hash, account_id) VALUES(?1, ?2) "
                               "ON CONFLICT(token_hash) DO UPDATE SET account_id = excluded.account_id",
                               key, force);
    // Removal and new link are committed together, and only when Link succeeded.
    if (status.ok) transaction.Commit();
    return status;
}

// Counts first because a DELETE that matches no row also succeeds; the count is what separates
// "AccountNotLinked" from a real removal.
Status LocalBackend::UnlinkSocialAccount() {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    const auto linked = _db.QueryInt("SELECT COUNT(*) FROM social_links WHERE account_id = ?1", {V(_playerId)});
    if (linked.value_or(0) == 0) return Status::Fail("AccountNotLinked");
    if (!_db.Execute("DELETE FROM social_links WHERE account_id = ?1", {V(_playerId)}))
        return Status::Fail("InternalServerError: " + _db.LastError());
    return Status::Ok();
}

// Gathers the profile, the linked devices and the social state of the logged-in account. The
// fields are filled only once the account row was found; on an error just the status is
// meaningful.
AccountInfo LocalBackend::GetAccountInfo() {
    AccountInfo info;
    if (!IsLoggedIn()) {
        info.status = Status::Fail(NotLoggedIn);
        return info;
    }
    const auto rows = _db.Query("SELECT display_name, avatar_url FROM accounts WHERE id = ?1", {V(_playerId)});
    if (!rows || rows->empty()) {
        info.status = Status::Fail("AccountNotFound");
        return info;
    }
    info.status = Status::Ok();
    info.playerId = _playerId;
    info.displayName = SqliteDatabase::AsText(rows->front()[0]);
    info.avatarUrl = SqliteDatabase::AsText(rows->front()[1]);
    if (const auto devices = _db.Query("SELECT device_id FROM device_links WHERE account_id = ?1", {V(_playerId)}))
        for (const auto& row : *devices) info.deviceIds.push_back(SqliteDatabase::AsText(row[0]));
    info.socialLinked =
        _db.QueryInt("SELECT COUNT(*) FROM social_links WHERE account_id = ?1", {V(_playerId)}).value_or(0) > 0;
    return info;
}

Status LocalBackend::SetDisplayName(const std::string& name) {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    // The limit counts bytes, not letters: in UTF-8 a name of two-byte Cyrillic letters may have
    // 50 of them.
    if (name.empty() || name.size() > 100) return Status::Fail("InvalidParams");
    if (!_db.Execute("UPDATE accounts SET display_name = ?2 WHERE id = ?1", {V(_playerId), V(name)}))
        return Status::Fail("InternalServerError: " + _db.LastError());
    return Status::Ok();
}

// The text is stored as given; an empty one removes the avatar.
Status LocalBackend::SetAvatarUrl(const std::string& url) {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    if (!_db.Execute("UPDATE accounts SET avatar_url = ?2 WHERE id = ?1", {V(_playerId), V(url)}))
        return Status::Fail("InternalServerError: " + _db.LastError());
    return Status::Ok();
}

Status LocalBackend::UpdateStatistics(const std::vector<std::pair<std::string, int>>& values) {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    // The whole request is refused before anything is written.
    for (const auto& [name, value] : values) {
        // Checks run over the whole list first, so one bad entry refuses the good ones too. A
        // change of 0 is allowed and gives the player a row on the board.
        if (name.empty()) return Status::Fail("InvalidParams");
        if (!IsStatistic(name)) return Status::Fail(StatisticNotFound);
        if (value < 0) return Status::Fail("InvalidParams: a statistic change below 0");
    }
    // Resolved before the transaction opens, because CurrentVersion may open one of its own to
    // start a new week.
    std::vector<int> versions;
    for (const auto& entry : values) versions.push_back(CurrentVersion(entry.first));
    SqliteDatabase::Transaction transaction(_db);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Inserts the first score of the week and adds to it afterwards: 30 stored and 20 sent
        // give 50. A name listed twice is added twice. The new update time also decides ties, so
        // whoever reached the score earlier stands higher.
        const bool ok = _db.Execute(
            "INSERT INTO statistic_values(name, version, account_id, value, updated_ms) VALUES(?1, ?2, ?3, ?4, ?5) "
            "ON CONFLICT(name, version, account_id) DO UPDATE SET value = value + excluded.value, "
            "updated_ms = excluded.updated_ms",
            {V(values[i].first), V(std::int64_t{versions[i]}), V(_playerId), V(std::int64_t{values[i].second}),
             V(NowMs())});
        // Returns before Commit, so entries handled earlier in the loop are not committed either.
        if (!ok) return Status::Fail("InternalServerError: " + _db.LastError());
    }
    if (!transaction.Commit()) return Status::Fail("InternalServerError: " + _db.LastError());
    return Status::Ok();
}

// Lists the running totals. Names come from statistic_versions, so a statistic not used yet on
// this database is absent, and one without a score by this player in the running version is left
// out rather than shown as 0.
StatisticsResult LocalBackend::GetPlayerStatistics() {
    StatisticsResult result;
    if (!IsLoggedIn()) {
        result.status = Status::Fail(NotLoggedIn);
        return result;
    }
    const auto names = _db.Query("SELECT DISTINCT name FROM statistic_versions ORDER BY name");
    if (!names) {
        result.status = Status::Fail("InternalServerError: " + _db.LastError());
        return result;
    }
    for (const auto& row : *names) {
        const std::string name = SqliteDatabase::AsText(row[0]);
        // May start the new week, in which case the player has no value yet and last week's total
        // is not reported.
        const int version = CurrentVersion(name);
        const auto value = _db.QueryInt(
            "SELECT value FROM statistic_values WHERE name = ?1 AND version = ?2 AND account_id = ?3",
            {V(name), V(std::int64_t{version}), V(_playerId)});
        if (value) result.values.push_back({name, static_cast<int>(*value), version});
    }
    result.status = Status::Ok();
    return result;
}

// Turns an optional version into an existing one. With 3 as the running version, none gives 3, 2
// gives 2, and 0 or 4 give nothing.
std::optional<int> LocalBackend::ResolveVersion(const std::string& statistic, std::optional<int> version) {
    const int current = CurrentVersion(statistic);
    if (current <= 0) return std::nullopt;
    if (!version) return current;
    if (*version < 1 || *version > current) return std::nullopt;
    return version;
}

// Returns the complete board of one version, best first; an index in the list is the 0-based
// position. Equal scores go by earlier update, then by id, so the order is the same on each read.
// No rows give an empty list, a failed query gives nothing.
std::optional<std::vector<LocalBackend::Ranked>> LocalBackend::Ranking(const std::string& statistic, int version) {
    const auto rows = _db.Query(
        "SELECT v.account_id, v.value, a.display_name, a.avatar_url FROM statistic_values v "
        "JOIN accounts a ON a.id = v.account_id WHERE v.name = ?1 AND v.version = ?2 "
        "ORDER BY v.value DESC, v.updated_ms ASC, v.account_id ASC",
        {V(statistic), V(std::int64_t{version})});
    if (!rows) return std::nullopt;
    std::vector<Ranked> ranking;
    for (const auto& row : *rows) {
        Ranked entry;
        entry.playerId = SqliteDatabase::AsText(row[0]);
        entry.value = static_cast<int>(SqliteDatabase::AsInt(row[1]));
        entry.profile = {entry.playerId, SqliteDatabase::AsText(row[2]), SqliteDatabase::AsText(row[3])};
        ranking.push_back(std::move(entry));
    }
    return ranking;
}

// The common path of the board requests: login, statistic, version, ranking, then `pick` chooses
// rows from the full ranking. The callback runs only after all checks passed, so it needs no error
// path of its own.
LeaderboardResult LocalBackend::Board(const std::string& statistic, std::optional<int> version,
                                      const std::function<std::vector<LeaderboardEntry>(const std::vector<Ranked>&)>& pick) {
    LeaderboardResult result;
    if (!IsLoggedIn()) {
        result.status = Status::Fail(NotLoggedIn);
        return result;
    }
    if (!IsStatistic(statistic)) {
        result.status = Status::Fail(StatisticNotFound);
        return result;
    }
    const auto resolved = ResolveVersion(statistic, version);
    if (!resolved) {
        result.status = Status::Fail("StatisticVersionNotFound");
        return result;
    }
    const auto ranking = Ranking(statistic, *resolved);
    if (!ranking) {
        result.status = Status::Fail("InternalServerError: " + _db.LastError());
        return result;
    }
    result.status = Status::Ok();
    result.entries = pick(*ranking);
    // Set on each ok answer; GetLeaderboardFunction relies on this when it reads the time without
    // a check.
    result.nextReset = NextReset();
    result.version = *resolved;
    return result;
}

// Cuts a page out of the ranking. Positions stay those of the full board: start 10 with count 5
// gives positions 10 to 14.
LeaderboardResult LocalBackend::GetLeaderboard(const std::string& statistic, int start, int count,
                                               std::optional<int> version) {
    return Board(statistic, version, [&](const std::vector<Ranked>& ranking) {
        std::vector<LeaderboardEntry> entries;
        // A negative start counts as 0. A start past the end or a count of 0 or less gives an
        // empty page with an ok status.
        for (int i = std::max(start, 0); i < static_cast<int>(ranking.size()) && static_cast<int>(entries.size()) < count; ++i)
            entries.push_back({ranking[i].playerId, i, ranking[i].value, ranking[i].profile});
        return entries;
    });
}

// Picks a window of `count` rows with the player as near the middle as the ends allow. It works on
// a copy because a player without a score is added to the list, though not to the database.
std::vector<LeaderboardEntry> LocalBackend::AroundPlayer(const std::vector<Ranked>& ranking, int count) {
    std::vector<Ranked> all = ranking;
    auto mine = std::find_if(all.begin(), all.end(), [&](const Ranked& r) { return r.playerId == _playerId; });
    if (mine == all.end()) {
        // A player without a score this week stands last with 0.
        const auto rows = _db.Query(
            "SELECT display_name, avatar_url FROM accounts WHERE id = ?1", {V(_playerId)});
        PlayerProfile profile{_playerId, {}, {}};
        if (rows && !rows->empty())
            profile = {_playerId, SqliteDatabase::AsText(rows->front()[0]), SqliteDatabase::AsText(rows->front()[1])};
        all.push_back({_playerId, 0, profile});
        // Adding to the vector may move its storage, so the iterator is taken anew.
        mine = all.end() - 1;
    }
    const int index = static_cast<int>(mine - all.begin());
    const int total = static_cast<int>(all.size());
    // The size never exceeds the total, which keeps the upper bound of the next clamp at 0 or
    // more.
    const int size = std::clamp(count, 0, total);
    // The window slides at the ends instead of shrinking. With 13 rows and a count of 5, index 6
    // shows 4 to 8, index 0 shows 0 to 4 and index 12 shows 8 to 12. A count of 1 gives exactly
    // the player's row, which other methods here rely on.
    const int first = std::clamp(index - size / 2, 0, total - size);
    std::vector<LeaderboardEntry> entries;
    for (int i = first; i < first + size; ++i) entries.push_back({all[i].playerId, i, all[i].value, all[i].profile});
    return entries;
}

LeaderboardResult LocalBackend::GetLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                           std::optional<int> version) {
    return Board(statistic, version, [&](const std::vector<Ranked>& ranking) { return AroundPlayer(ranking, count); });
}

LeaderboardResult LocalBackend::FriendBoard(const std::string& statistic, std::optional<int> version) {
    // No friend lists on this machine: the player's friends board holds the player alone.
    return Board(statistic, version, [&](const std::vector<Ranked>& ranking) {
        // Fetches the player's own row, with 0 when there is no score, still carrying the position
        // on the full board.
        auto entries = AroundPlayer(ranking, 1);
        // Alone on this board, the player stands first whatever the full board says.
        for (auto& entry : entries) entry.position = 0;
        return entries;
    });
}

// As the board has one row, `count` only decides between that row and none. The flag for social
// friends has no effect.
LeaderboardResult LocalBackend::GetFriendLeaderboard(const std::string& statistic, int count,
                                                     std::optional<int> version, bool) {
    auto result = FriendBoard(statistic, version);
    if (count <= 0) result.entries.clear();
    return result;
}

// Gives the same answer as GetFriendLeaderboard, since a board of one row has no surroundings.
LeaderboardResult LocalBackend::GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                                 std::optional<int> version, bool) {
    auto result = FriendBoard(statistic, version);
    if (count <= 0) result.entries.clear();
    return result;
}

// Checks the login and the arguments before it looks at the function name, so an unknown function
// with bad arguments reports "InvalidArguments".
FunctionResult LocalBackend::ExecuteFunction(const std::string& name, const nlohmann::json& arguments,
                                             bool generatePlayStreamEvent) {
    FunctionResult result;
    if (!IsLoggedIn()) {
        result.status = Status::Fail(NotLoggedIn);
        return result;
    }
    // The three function handlers read "statisticName" without checking it again, so they must be
    // reached only through here.
    if (!arguments.is_object() || !arguments.contains("statisticName") || !arguments["statisticName"].is_string() ||
        arguments["statisticName"].get<std::string>().empty()) {
        result.status = Status::Fail("InvalidArguments");
        return result;
    }
    if (!IsStatistic(arguments["statisticName"].get<std::string>())) {
        result.status = Status::Fail(StatisticNotFound);
        return result;
    }
    if (name == "getLeaderboard")
        result = GetLeaderboardFunction(arguments);
    else if (name == "getPlayerLeaderboard")
        result = GetPlayerLeaderboardFunction(arguments);
    else if (name == "clearPlayerStatistic")
        result = ClearPlayerStatisticFunction(arguments);
    else
        result.status = Status::Fail("CloudScriptNotFound");
    // Only successful calls leave an event, stored with its arguments under the scope "function".
    // The outcome of that write does not change the function's answer.
    if (result.status.ok && generatePlayStreamEvent)
        WriteEvent("function", name, {{"FunctionName", name}, {"FunctionArgument", arguments}});
    return result;
}

// Server-side form of GetLeaderboard, starting at the top of the board. A missing or non-integer
// "maxResultsCount" means 100; 500 is cut to 100 and -3 becomes 0.
FunctionResult LocalBackend::GetLeaderboardFunction(const nlohmann::json& arguments) {
    FunctionResult result;
    const std::string statistic = arguments["statisticName"].get<std::string>();
    const int count = arguments.contains("maxResultsCount") && arguments["maxResultsCount"].is_number_integer()
                          ? std::clamp(arguments["maxResultsCount"].get<int>(), 0, 100)
                          : 100;
    std::optional<int> version;
    // A version that is absent or not an integer leaves the running week.
    if (arguments.contains("version") && arguments["version"].is_number_integer()) version = arguments["version"].get<int>();
    const LeaderboardResult board = GetLeaderboard(statistic, 0, count, version);
    if (!board.status.ok) {
        // Error codes of the board request are passed on unchanged.
        result.status = board.status;
        return result;
    }
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& entry : board.entries)
        rows.push_back({{"PlayFabId", entry.playerId},
                        {"Position", entry.position},
                        {"StatValue", entry.statValue},
                        {"Profile", ProfileJson(entry.profile)}});
    result.status = Status::Ok();
    result.result = {{"Leaderboard", rows}, {"NextReset", IsoUtc(*board.nextReset)}, {"Version", board.version}};
    return result;
}

// Reports the player's position and score for the running week and, when asked, for earlier ones,
// newest first. "countVersions" is held between 1 and 10, and is 1 when absent.
FunctionResult LocalBackend::GetPlayerLeaderboardFunction(const nlohmann::json& arguments) {
    FunctionResult result;
    const std::string statistic = arguments["statisticName"].get<std::string>();
    const int countVersions = arguments.contains("countVersions") && arguments["countVersions"].is_number_integer()
                                  ? std::clamp(arguments["countVersions"].get<int>(), 1, 10)
                                  : 1;
    const int current = CurrentVersion(statistic);
    nlohmann::json stats = nlohmann::json::array();
    PlayerProfile profile{_playerId, {}, {}};
    // With 5 as the running version and 3 asked for, this visits 5, 4 and 3. With 2 and 10 it
    // stops after 1, the first version there is.
    for (int version = current; version > 0 && version > current - countVersions; --version) {
        const auto ranking = Ranking(statistic, version);
        if (!ranking) {
            result.status = Status::Fail("InternalServerError: " + _db.LastError());
            return result;
        }
        // Has to be asked before AroundPlayer, which would add a player without a score as a last
        // row with 0. The first earlier week without a score ends the loop: scores in 5 and 3 but
        // not in 4 give only 5.
        const bool played = std::any_of(ranking->begin(), ranking->end(),
                                        [&](const Ranked& r) { return r.playerId == _playerId; });
        // The running week is always answered; earlier weeks only where the player scored.
        if (version != current && !played) break;
        const auto mine = AroundPlayer(*ranking, 1);
        if (mine.empty()) continue;
        // The profile is taken once, from the running week's row.
        if (version == current) profile = mine.front().profile;
        stats.push_back({{"Position", mine.front().position}, {"StatValue", mine.front().statValue}, {"Version", version}});
    }
    result.status = Status::Ok();
    result.result = {{"PlayFabId", _playerId},
                     {"PlayerProfile", ProfileJson(profile)},
                     {"ResetTime", IsoUtc(NextReset())},
                     {"Stats", stats}};
    return result;
}

// Removes the player's score of the running version only; earlier weeks remain. Clearing when
// there is no score succeeds as well, because deleting no row is not an error.
FunctionResult LocalBackend::ClearPlayerStatisticFunction(const nlohmann::json& arguments) {
    FunctionResult result;
    const std::string statistic = arguments["statisticName"].get<std::string>();
    const int version = CurrentVersion(statistic);
    if (!_db.Execute("DELETE FROM statistic_values WHERE name = ?1 AND version = ?2 AND account_id = ?3",
                     {V(statistic), V(std::int64_t{version}), V(_playerId)})) {
        result.status = Status::Fail("InternalServerError: " + _db.LastError());
        return result;
    }
    result.status = Status::Ok();
    result.result = {{"cleared", true}, {"version", version}};
    return result;
}

// Sorted by instance id so the order is stable between calls. An empty inventory is an ok answer
// with no items.
InventoryResult LocalBackend::GetUserInventory() {
    InventoryResult result;
    if (!IsLoggedIn()) {
        result.status = Status::Fail(NotLoggedIn);
        return result;
    }
    const auto rows = _db.Query(
        "SELECT instance_id, item_id, remaining_uses FROM inventory WHERE account_id = ?1 ORDER BY instance_id",
        {V(_playerId)});
    if (!rows) {
        result.status = Status::Fail("InternalServerError: " + _db.LastError());
        return result;
    }
    for (const auto& row : *rows)
        result.items.push_back({SqliteDatabase::AsText(row[0]), SqliteDatabase::AsText(row[1]),
                                static_cast<int>(SqliteDatabase::AsInt(row[2]))});
    result.status = Status::Ok();
    return result;
}

ConsumeResult LocalBackend::ConsumeItem(const std::string& itemInstanceId, int count) {
    ConsumeResult result;
    if (!IsLoggedIn()) {
        result.status = Status::Fail(NotLoggedIn);
        return result;
    }
    // The account is part of the search, so another player's item is answered with "ItemNotFound".
    const auto left = _db.QueryInt("SELECT remaining_uses FROM inventory WHERE instance_id = ?1 AND account_id = ?2",
                                   {V(itemInstanceId), V(_playerId)});
    if (!left) {
        result.status = Status::Fail("ItemNotFound");
        return result;
    }
    // A request for more than is left is refused whole, not consumed in part; 0 and negative
    // counts get the same code.
    if (count <= 0 || count > *left) {
        result.status = Status::Fail("NoRemainingUses");
        return result;
    }
    const std::int64_t remaining = *left - count;
    // With 3 uses left, consuming 2 stores 1, and consuming 3 deletes the row. A used-up item
    // therefore disappears from GetUserInventory, and a later use of it reports "ItemNotFound".
    const bool ok = remaining == 0
                        ? _db.Execute("DELETE FROM inventory WHERE instance_id = ?1", {V(itemInstanceId)})
                        : _db.Execute("UPDATE inventory SET remaining_uses = ?2 WHERE instance_id = ?1",
                                      {V(itemInstanceId), V(remaining)});
    if (!ok) {
        result.status = Status::Fail("InternalServerError: " + _db.LastError());
        return result;
    }
    result.status = Status::Ok();
    result.remainingUses = static_cast<int>(remaining);
    return result;
}

// The single place that writes events. `scope` separates title, player and function events in one
// table. The player's id is stored for each of them, so title events need a login too.
Status LocalBackend::WriteEvent(const char* scope, const std::string& name, const nlohmann::json& body) {
    if (!IsLoggedIn()) return Status::Fail(NotLoggedIn);
    if (name.empty()) return Status::Fail("InvalidParams");
    if (!_db.Execute("INSERT INTO events(scope, account_id, name, body, time_ms) VALUES(?1, ?2, ?3, ?4, ?5)",
                     {V(std::string(scope)), V(_playerId), V(name), V(body.dump()), V(NowMs())}))
        return Status::Fail("InternalServerError: " + _db.LastError());
    return Status::Ok();
}

// Differs from a player event only in the scope text; the checks are those of WriteEvent.
Status LocalBackend::WriteTitleEvent(const std::string& name, const nlohmann::json& body) {
    return WriteEvent("title", name, body);
}

Status LocalBackend::WritePlayerEvent(const std::string& name, const nlohmann::json& body) {
    return WriteEvent("player", name, body);
}

}  // namespace sdk::backend
