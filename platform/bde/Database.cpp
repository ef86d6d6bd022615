// Databases by name, the file behind them, and a connection per thread; see Database.h.
#include "bde/Database.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>

#include "bde/DBDataSet.h"
#include "bde/Engine.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "win/DataSources.h"
#include "win/Paths.h"

// Keeps a process-wide registry of named databases, plus one shared State per database that holds
// the resolved file, the open mode, one connection per thread id and the open data sets, all
// guarded by its mutex. Open resolves the file and opens the calling thread's connection. After
// that, ThreadConnection lazily opens a connection for each other thread from the stored file and
// mode. A thread-local ThreadConnections holds weak pointers to every State the thread connected
// to, and drops that thread's connection when the thread ends. Close closes the data sets first
// and then releases every connection.
struct TDatabase::State {
    std::mutex mutex;
    bool connected = false;
    std::string file;
    bool readOnly = false;
    // Keyed by std::this_thread::get_id(). Because these are shared_ptrs, a caller that still
    // holds a connection keeps it alive after Close or thread exit removes it from the map.
    std::map<std::thread::id, std::shared_ptr<bde::Connection>> connections;
    // DataSetOpened and DataSetClosed fill and empty this list; Close works on a copy of it.
    std::vector<TDBDataSet*> dataSets;
};

namespace {

// Guards registry, which SetDatabaseName adds to and the destructor removes from.
std::mutex registryMutex;
std::vector<TDatabase*> registry;

// A thread's connections are closed when the thread ends.
class ThreadConnections {
public:
    // Each State is stored as a weak_ptr, so a thread that outlives its database simply skips that
    // State.
    void Remember(const std::shared_ptr<TDatabase::State>& state) { states_.push_back(state); }
    ~ThreadConnections()
    {
        const auto id = std::this_thread::get_id();
        for (const auto& weak : states_)
            if (auto state = weak.lock()) {
                // Declared before the lock guard, so the connection is destroyed only after the
                // mutex is released.
                std::shared_ptr<bde::Connection> closing;
                std::lock_guard lock(state->mutex);
                auto found = state->connections.find(id);
                if (found != state->connections.end()) {
                    closing = std::move(found->second);
                    state->connections.erase(found);
                }
            }
    }

private:
    std::vector<std::weak_ptr<TDatabase::State>> states_;
};

// thread_local, so the destructor runs as each thread that connected exits.
thread_local ThreadConnections threadConnections;

}  // namespace

// state_ is shared so that the weak pointers in ThreadConnections can detect when the database has
// gone.
TDatabase::TDatabase() : state_(std::make_shared<State>()) {}

TDatabase::TDatabase(const std::string& databaseName) : TDatabase() { SetDatabaseName(databaseName); }

TDatabase::~TDatabase()
{
    // Close can raise from a data set's Close; the registry entry must still be removed so
    // FindDatabase never returns a freed object.
    try {
        Close();
    } catch (...) {
        // A data set that fails to close must not stop the database going.
    }
    std::lock_guard lock(registryMutex);
    registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
}

void TDatabase::SetDatabaseName(const std::string& databaseName)
{
    std::lock_guard lock(registryMutex);
    // Names compare without case, and an empty name never conflicts. For example, naming a second
    // database "main" while "Main" exists raises, and the old name stays unchanged.
    for (TDatabase* other : registry)
        if (other != this && !databaseName.empty() && SameText(other->databaseName_, databaseName))
            throw EDatabaseError("Duplicate database name '" + databaseName + "'");
    databaseName_ = databaseName;
    // Only the first naming registers the database; a rename keeps its single entry.
    if (std::find(registry.begin(), registry.end(), this) == registry.end()) registry.push_back(this);
}

TDatabase* FindDatabase(const std::string& databaseName)
{
    std::lock_guard lock(registryMutex);
    // Answers the first match in registry order.
    for (TDatabase* database : registry)
        if (SameText(database->DatabaseName(), databaseName)) return database;
    return nullptr;
}

void TDatabase::Open()
{
    // No-op when already connected, so changed Params or AliasName take effect only after Close.
    if (Connected()) return;
    // "DATABASE NAME" in Params wins; AliasName is looked up only when that parameter is empty.
    std::string file = Params.Values("DATABASE NAME");
    if (file.empty() && !AliasName.empty() && !LookupDataSourceFile(AliasName, file))
        throw EDatabaseError("Data source '" + AliasName + "' not found");
    if (file.empty()) throw EDatabaseError("Database '" + databaseName_ + "' names no database file");
    // Compared trimmed and without case, so " read only " opens read-only; any other value opens
    // for writing.
    const bool readOnly = SameText(Trim(Params.Values("OPEN MODE")), "READ ONLY");
    const std::string resolved = ResolvePath(file, readOnly ? PathAccess::Read : PathAccess::Write);
    // Opening the calling thread's connection now shows a missing or broken file at once.
    auto connection = bde::OpenSqliteConnection(resolved, readOnly);
    std::lock_guard lock(state_->mutex);
    state_->file = resolved;
    state_->readOnly = readOnly;
    state_->connections[std::this_thread::get_id()] = std::move(connection);
    state_->connected = true;
    // Registers State with this thread so the connection is dropped when the thread ends.
    threadConnections.Remember(state_);
}

void TDatabase::Close()
{
    // The data sets are closed without holding the mutex, so a data set's Close may call back into
    // this database (DataSetClosed locks the same mutex).
    std::vector<TDBDataSet*> open;
    {
        std::lock_guard lock(state_->mutex);
        open = state_->dataSets;
    }
    for (TDBDataSet* dataSet : open) dataSet->Close();
    // Declared before the lock guard, so the swapped-out connections are destroyed after the mutex
    // is released.
    std::map<std::thread::id, std::shared_ptr<bde::Connection>> closing;
    std::lock_guard lock(state_->mutex);
    closing.swap(state_->connections);
    // Emptied even of data sets that did not report their own closing.
    state_->dataSets.clear();
    state_->connected = false;
}

bool TDatabase::Connected() const
{
    std::lock_guard lock(state_->mutex);
    return state_->connected;
}

std::string TDatabase::FileName() const
{
    std::lock_guard lock(state_->mutex);
    return state_->file;
}

std::shared_ptr<bde::Connection> TDatabase::ThreadConnection()
{
    // Fast path: an existing connection for this thread is returned under one lock. Otherwise the
    // code connects if needed and then opens a connection for this thread.
    const auto id = std::this_thread::get_id();
    std::string file;
    bool readOnly;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->connected) {
            auto found = state_->connections.find(id);
            if (found != state_->connections.end()) return found->second;
        }
    }
    // Open takes the mutex itself, so it must be called outside the lock.
    if (!Connected()) Open();
    {
        std::lock_guard lock(state_->mutex);
        auto found = state_->connections.find(id);
        // Found when Open just ran on this thread and made its connection.
        if (found != state_->connections.end()) return found->second;
        file = state_->file;
        readOnly = state_->readOnly;
    }
    // Opened outside the lock so a slow open does not block other threads; the key is this
    // thread's id, so no other thread fills it meanwhile.
    auto connection = bde::OpenSqliteConnection(file, readOnly);
    std::lock_guard lock(state_->mutex);
    state_->connections[id] = connection;
    // Registers State with this thread so the connection is dropped when the thread ends.
    threadConnections.Remember(state_);
    return connection;
}

void TDatabase::StartTransaction() { ThreadConnection()->StartTransaction(); }
void TDatabase::Commit() { ThreadConnection()->Commit(); }
void TDatabase::Rollback() { ThreadConnection()->Rollback(); }
// A disconnected database answers false instead of connecting.
bool TDatabase::InTransaction() { return Connected() && ThreadConnection()->InTransaction(); }
std::int64_t TDatabase::LastInsertKey() { return ThreadConnection()->LastInsertKey(); }

int TDatabase::DataSetCount() const
{
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(state_->dataSets.size());
}

TDBDataSet* TDatabase::DataSets(int index) const
{
    std::lock_guard lock(state_->mutex);
    // at() raises std::out_of_range for a bad index; a negative index becomes a huge size_t and
    // raises too.
    return state_->dataSets.at(static_cast<std::size_t>(index));
}

void TDatabase::DataSetOpened(TDBDataSet* dataSet)
{
    std::lock_guard lock(state_->mutex);
    state_->dataSets.push_back(dataSet);
}

void TDatabase::DataSetClosed(TDBDataSet* dataSet)
{
    std::lock_guard lock(state_->mutex);
    auto& list = state_->dataSets;
    // Removes every occurrence; a data set that is not listed is ignored.
    list.erase(std::remove(list.begin(), list.end(), dataSet), list.end());
}
