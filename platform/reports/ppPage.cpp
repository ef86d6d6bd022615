// Generated pages.
#include "reports/ppPage.h"

std::vector<std::string> TppPage::Texts() const
{
    std::vector<std::string> texts;
    // Line commands are skipped; empty texts are kept, so positions follow drawing order.
    for (const TppDrawCommand& command : commands)
        if (command.kind == TppDrawKind::Text) texts.push_back(command.text);
    return texts;
}
