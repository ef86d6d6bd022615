// TDataSource: a data set's events passed on to the links of the controls that show it; see
// DataSource.h.
#include "bde/DataSource.h"

#include <algorithm>

#include "bde/DataLink.h"

TDataSource::TDataSource() = default;

TDataSource::~TDataSource()
{
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = nullptr;
    // The links are left without a source and show nothing.
    const std::vector<TDataLink*> links = std::move(links_);
    links_.clear();
    for (TDataLink* link : links) {
        link->source_ = nullptr;
        link->Update(nullptr);
    }
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == dataSet_) return;
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddObserver(this);
    // Another data set is another thing to show, also when both are open.
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* link : links) {
        if (std::find(links_.begin(), links_.end(), link) == links_.end()) continue;
        if (link->active_) {
            link->active_ = false;
            link->ActiveChanged();
        }
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Update(nullptr);
    }
}

void TDataSource::SetEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Notify(nullptr);
}

void TDataSource::DataEvent(TDataEvent event) { Notify(&event); }

void TDataSource::DataSetFreed()
{
    dataSet_ = nullptr;
    Notify(nullptr);
}

void TDataSource::Notify(const TDataEvent* event)
{
    // A link may leave (or others join) while it hears the event.
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Update(event);
}

void TDataSource::AddLink(TDataLink* link) { links_.push_back(link); }

void TDataSource::RemoveLink(TDataLink* link) { links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end()); }
