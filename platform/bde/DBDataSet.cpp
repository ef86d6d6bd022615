// Opening a data set on its named database; see DBDataSet.h.
#include "bde/DBDataSet.h"

#include "bde/Database.h"
#include "rtl/Exceptions.h"

// CloseRows is final here, so the Close that this destructor runs still reaches this class's
// version and the database hears that the data set is gone.
TDBDataSet::~TDBDataSet() { Close(); }

TDatabase& TDBDataSet::Database() const
{
    TDatabase* database = FindDatabase(DatabaseName);
    if (!database) throw EDatabaseError("Database '" + DatabaseName + "' not found");
    return *database;
}

void TDBDataSet::OpenRows(bde::RowSet& rows, bool& canModify)
{
    TDatabase& database = Database();
    std::shared_ptr<bde::Connection> connection = database.ThreadConnection();
    ReadRows(*connection, rows, canModify);
    // These are kept only after ReadRows returns, so a failed read records nothing and the
    // database never hears of this data set.
    openConnection_ = std::move(connection);
    openDatabase_ = &database;
    database.DataSetOpened(this);
}

void TDBDataSet::CloseRows()
{
    if (openDatabase_) openDatabase_->DataSetClosed(this);
    openDatabase_ = nullptr;
    openConnection_.reset();
}
