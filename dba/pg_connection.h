// One connection to a PostgreSQL server through libpq: our session settings, statements
// prepared once, parameters and results in binary, and the server's errors turned into
// the library's numbered errors, naming the server but never its password.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

struct pg_conn;
struct pg_result;

namespace dba::pg {

// A result owned until it goes out of scope. Values are as the server sent them in
// binary: bytea and text as their bytes, bigint as 8 bytes in network order.
class Result {
public:
    Result() = default;
    explicit Result(pg_result* r) : r_(r) {}
    ~Result();
    Result(Result&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
    Result& operator=(Result&& o) noexcept;
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;

    int rows() const;
    bool isNull(int row, int col) const;
    std::string_view bytes(int row, int col) const;
    long long int64(int row, int col) const;
    bool boolean(int row, int col) const;
    // The command tag: "COMMIT", or "ROLLBACK" when a commit found the transaction failed.
    std::string_view command() const;
    pg_result* release() {
        pg_result* r = r_;
        r_ = nullptr;
        return r;
    }

private:
    pg_result* r_ = nullptr;
};

// A statement's parameter: bytes sent in binary (bytea), or a value in its text form
// (numbers, booleans, names).
struct Param {
    std::string_view value;
    bool binary = true;
    bool null = false;
    static Param text(std::string_view v) { return {v, false}; }
    static Param nullValue() { return {{}, true, true}; }
    // Bytes, or SQL NULL for none.
    static Param optional(const std::optional<std::string>& v) { return v ? Param{*v} : nullValue(); }
};

// A statement prepared on its first use under `name`.
struct Query {
    const char* name;
    const char* sql;
};

class Connection {
public:
    // Connects to the server of a "postgresql:" URI (or, bare, of libpq's environment);
    // DbError(kErrStorage) naming the server and the cause when it cannot.
    Connection(const std::string& target, bool readOnly);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // "postgresql://role@host:port/database", or the socket form: never the password.
    const std::string& where() const { return where_; }
    std::string role() const;
    std::string database() const;
    // A name quoted as an SQL identifier.
    std::string identifier(const std::string& name) const;

    // Runs SQL of our own without parameters (settings, transaction control, schema); its
    // results come as text.
    Result exec(const std::string& sql);
    // Runs a statement with parameters, prepared on its first use on this connection.
    Result run(const Query& q, std::initializer_list<Param> params);
    // Runs a statement with parameters once, unprepared.
    Result runOnce(const std::string& sql, const std::vector<Param>& params);
    // Sends a statement whose result nobody waits for: the statements sent go in one
    // pipeline, and the first failure among them is raised by the next statement run.
    void send(const Query& q, std::initializer_list<Param> params);
    void sendText(const std::string& sql);
    // Sends a statement whose result is kept, in order, under `tag` (not 0), for
    // takeKept(tag) once the statements sent have been waited for.
    void sendKept(int tag, const Query& q, std::initializer_list<Param> params);
    std::vector<Result> takeKept(int tag);
    // Sends SQL of our own as sendKept does, but at once, asking the server to answer it
    // without waiting for the statements still to come: the server works on it while this
    // side does something else, until the next wait.
    void sendKeptNow(int tag, const std::string& sql);
    // Waits for the statements sent; raises the first failure among them, unless the
    // caller is rolling them back anyway.
    void drain(bool raise = true);

    // Whether the last failure left the connection unusable (the server went away).
    bool lost() const;
    // Raises the error of a lost connection, with its first cause (`cause` when none is
    // known yet, else libpq's message).
    [[noreturn]] void lostConnection(const char* cause);
    // Whether a transaction (or a failed one) is open on the connection, or about to be.
    bool inTransaction() const;
    // Counts the statements run or sent: what a statement read is known to be the latest
    // read while the count has not moved.
    unsigned long statements() const { return statements_; }
    // Counts the times this side waited for the server's answer: what a run pays in
    // latency, whatever the work.
    unsigned long roundTrips() const { return roundTrips_; }

private:
    Result check(pg_result* r, std::string_view what);
    void enterPipeline();
    Result collect(bool raise, std::string_view what);
    [[noreturn]] Result failedSend(std::string_view what);
    void sent(int accepted);
    void prepare(const Query& q);

    pg_conn* conn_ = nullptr;
    std::string where_;
    int pending_ = 0;
    std::vector<int> keep_;  // of each statement sent: the tag its result is kept under, or 0
    std::vector<std::pair<int, Result>> kept_;
    int keepNext_ = 0;
    unsigned long statements_ = 0;
    unsigned long roundTrips_ = 0;
    std::string lostBecause_;
    std::unordered_set<std::string> prepared_;
};

// How a target is named in messages: the URI without its password (and a path as it is).
std::string describeTarget(const std::string& target);

// A message without the passwords it quotes: the password of a URI's user information
// ("postgresql://role:***@host"), the value of a "password=" field of a connection string
// or of a URI's query, and a quoted text that is `secret` itself (libpq quotes alone the
// part of a URI it cannot decode). The password's letters elsewhere are left as they are:
// blanking every occurrence of a short one would show what it is.
std::string withoutPassword(std::string text, const std::string& secret);

}  // namespace dba::pg
