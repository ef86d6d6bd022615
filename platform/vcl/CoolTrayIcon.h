// TCoolTrayIcon: an icon in the desktop's notification area with a hint; with CycleIcons it steps
// through the pictures of IconList every CycleInterval milliseconds (on the application's timers).
// Where the desktop has no notification area it keeps its state and shows nothing.
#pragma once

#include <memory>
#include <string>

#include "vcl/Component.h"
#include "vcl/Events.h"
#include "vcl/Graphic.h"

class TCustomImageList;
class TTimer;
struct TrayIconPeer;

class TCoolTrayIcon : public TComponent {
public:
    explicit TCoolTrayIcon(TComponent* owner);
    ~TCoolTrayIcon() override;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool IconVisible() const { return visible_; }
    void SetIconVisible(bool visible) { SetVisible(visible); }
    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    TIcon* Icon() { return &icon_; }
    TCustomImageList* IconList() const { return iconList_; }
    void SetIconList(TCustomImageList* list);
    int IconIndex() const { return iconIndex_; }
    void SetIconIndex(int index);
    bool CycleIcons() const { return cycleIcons_; }
    void SetCycleIcons(bool cycle);
    unsigned CycleInterval() const { return cycleInterval_; }
    void SetCycleInterval(unsigned milliseconds);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ShowIcon();
    bool visible_ = false;
    std::string hint_;
    TIcon icon_;
    TCustomImageList* iconList_ = nullptr;
    int iconIndex_ = 0;
    bool cycleIcons_ = false;
    unsigned cycleInterval_ = 500;
    TTimer* timer_;
    std::unique_ptr<TrayIconPeer> peer_;
};
