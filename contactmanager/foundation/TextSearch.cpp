// TTextSearch; see TextSearch.h.
#include "foundation/TextSearch.h"

#include <limits>

void TTextSearch::SetText(const std::string& text)
{
    // Results are 32-bit, as the callers hold them; a longer text is not searched.
    if (text.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        SetBuffer(nullptr, 0);
        return;
    }
    SetBuffer(text.data(), static_cast<int>(text.size()));
}
