// TQuery: a statement of the system's Access SQL on a named database. The statement is put in
// line by line (SQL.Clear, SQL.Add) and the lines are joined with line breaks. Open runs a select
// and reads its rows (also when there are none: the fields are there all the same); ExecSQL runs
// any other statement. With RequestLive a select from one table can be changed through Append or
// Edit and Post.
#pragma once

#include <cstdint>

#include "bde/DBDataSet.h"
#include "rtl/StringList.h"

class TQuery : public TDBDataSet {
public:
    ~TQuery() override;

    TStringList SQL;
    bool RequestLive = false;

    // Checks and compiles the statement; running it later costs no more translation.
    void Prepare();
    bool Prepared() const { return prepared_; }
    void UnPrepare() { prepared_ = false; }
    void ExecSQL();
    // The rows the last ExecSQL inserted, changed or deleted.
    std::int64_t RowsAffected() const { return rowsAffected_; }

protected:
    void ReadRows(bde::Connection& connection, bde::RowSet& rows, bool& canModify) override;

private:
    bool prepared_ = false;
    std::int64_t rowsAffected_ = 0;
};
