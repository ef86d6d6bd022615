// TDataLink: a control's hold on a data source; see DataLink.h.
#include "bde/DataLink.h"

#include "bde/DataSource.h"

TDataLink::~TDataLink()
{
    if (source_) source_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == source_) return;
    if (source_) source_->RemoveLink(this);
    source_ = source;
    if (source_) source_->AddLink(this);
    if (active_) {
        // From one source to another: the control shows the new one from scratch.
        active_ = false;
        ActiveChanged();
    }
    if (source_ == source) Update(nullptr);
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

void TDataLink::Update(const TDataEvent* event)
{
    const bool active = source_ && source_->Enabled() && source_->DataSet() && source_->DataSet()->Active();
    if (active != active_) {
        active_ = active;
        ActiveChanged();
    } else if (active_ && event) {
        DataEvent(*event);
    }
}
