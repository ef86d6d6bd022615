// TDataSource: stands between a data set and the controls that show it (grids; the report
// pipeline later). Controls hold a TDataLink on the source; the source hears its data set and
// passes what happens on to its links while it is Enabled. Switching it off makes every link
// inactive at once, so that code may move the data set through many rows (LocateValue) and the
// controls show only where it ended; switching it on again makes them show the data set anew.
// DisableControls on the data set quiets every source on it in the same way, without the controls
// going inactive meanwhile.
//
// A data set, its sources and their links may be freed in any order: each lets go of the others.
#pragma once

#include <vector>

#include "bde/DataSet.h"
#include "rtl/Object.h"

class TDataLink;

class TDataSource : public TObject, private TDataSetObserver {
public:
    TDataSource();
    ~TDataSource() override;
    TDataSource(const TDataSource&) = delete;
    TDataSource& operator=(const TDataSource&) = delete;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

private:
    friend class TDataLink;
    void DataEvent(TDataEvent event) override;
    void DataSetFreed() override;
    // Every link looks again whether it is active, and hears `event` when it was and stays so.
    void Notify(const TDataEvent* event);
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);

    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    std::vector<TDataLink*> links_;
};
