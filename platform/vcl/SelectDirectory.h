// Choosing a folder: SelectDirectory shows the system's folder dialog under `caption`, starting in
// `directory` (within `root` when given), and on confirmation puts the chosen folder into it.
#pragma once

#include <string>

#include "vcl/CommonDialog.h"

bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory);

// The folder dialog as a dialog object, so that the modal driver can answer it like the others.
class TFolderDialog : public TCommonDialog {
public:
    explicit TFolderDialog(TComponent* owner) : TCommonDialog(owner) {}
    std::string Caption;
    std::string Root;
    std::string Directory;
    bool ExecuteNative() override;
};
