// TTable: the rows of one table, read-only, in the order of an index - IndexFieldNames (columns
// separated by ";"), IndexName (an index of the database), or else the primary key - and found by
// key: SetKey, assign the key fields, GotoKey; or FindKey with the values. Keys need not be
// unique: GotoKey finds the first row of the key, and Next goes on through the others.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "bde/DBDataSet.h"

class TTable : public TDBDataSet {
public:
    ~TTable() override;

    std::string TableName;
    std::string IndexFieldNames;
    std::string IndexName;
    bool ReadOnly = true;

    void SetKey();
    // True, and on the first row of the key, when a row has it; else the position stays.
    bool GotoKey();
    bool FindKey(std::initializer_list<Variant> values);

protected:
    void ReadRows(bde::Connection& connection, bde::RowSet& rows, bool& canModify) override;

private:
    std::vector<std::string> indexColumns_;
};
