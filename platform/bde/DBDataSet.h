// TDBDataSet: a data set on a named database (TQuery, TTable). It finds the database by
// DatabaseName when it opens, uses the calling thread's connection, and is closed by the database
// when that disconnects.
#pragma once

#include <memory>
#include <string>

#include "bde/DataSet.h"

class TDatabase;

class TDBDataSet : public TDataSet {
public:
    ~TDBDataSet() override;

    std::string DatabaseName;
    // The database named by DatabaseName; raises EDatabaseError when there is none.
    TDatabase& Database() const;

protected:
    void OpenRows(bde::RowSet& rows, bool& canModify) final;
    void CloseRows() final;
    bde::Connection& WriteConnection() final { return *openConnection_; }
    virtual void ReadRows(bde::Connection& connection, bde::RowSet& rows, bool& canModify) = 0;

private:
    std::shared_ptr<bde::Connection> openConnection_;
    TDatabase* openDatabase_ = nullptr;
};
