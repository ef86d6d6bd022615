// Running a query's statement; see Query.h.
#include "bde/Query.h"

#include "bde/Database.h"
#include "bde/Engine.h"
#include "rtl/Exceptions.h"

TQuery::~TQuery() { Close(); }

void TQuery::Prepare()
{
    Database().ThreadConnection()->Prepare(SQL.Text());
    prepared_ = true;
}

void TQuery::ExecSQL()
{
    if (Active()) CheckBrowseMode();  // an open query posts what it has pending
    rowsAffected_ = Database().ThreadConnection()->Execute(SQL.Text(), nullptr, false);
}

void TQuery::ReadRows(bde::Connection& connection, bde::RowSet& rows, bool& canModify)
{
    connection.Execute(SQL.Text(), &rows, RequestLive);
    canModify = RequestLive && !rows.table.empty();
}
