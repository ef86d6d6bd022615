// TDataLink: what a data-aware control holds to show the data set of a data source. The link is
// active while its source is enabled and the source's data set is open. While it is, it hears the
// data set's events (DataEvent); becoming active or inactive it hears ActiveChanged instead, after
// which the control shows the data set anew (or nothing). A control derives its own link.
#pragma once

#include "bde/DataSet.h"

class TDataSource;

class TDataLink {
public:
    TDataLink() = default;
    virtual ~TDataLink();
    TDataLink(const TDataLink&) = delete;
    TDataLink& operator=(const TDataLink&) = delete;

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    // The source's data set, or none.
    TDataSet* DataSet() const;
    bool Active() const { return active_; }

protected:
    virtual void ActiveChanged() {}
    virtual void DataEvent(TDataEvent) {}

private:
    friend class TDataSource;
    // Looks whether the link is active now: ActiveChanged when that changed, else `event` (when
    // given) while active.
    void Update(const TDataEvent* event);

    TDataSource* source_ = nullptr;
    bool active_ = false;
};
