// A rule along one edge of the line's box.
#include "reports/ppLine.h"

void TppLine::Emit(TppPage& page, double bandLeft, double bandTop) const
{
    TppDrawCommand command;
    command.kind = TppDrawKind::Line;
    command.weight = weight_;
    command.color = color_;
    // Band offsets plus the component's own box give page millimetres. A horizontal rule keeps
    // height 0 and a vertical one keeps width 0, which matches the command's segment from (left,
    // top).
    const double left = bandLeft + Left(), top = bandTop + Top();
    switch (position_) {
    case lpTop: command.left = left, command.top = top, command.width = Width(); break;
    case lpBottom: command.left = left, command.top = top + Height(), command.width = Width(); break;
    case lpLeft: command.left = left, command.top = top, command.height = Height(); break;
    // Example: Left 10 and Width 50 on a band at 6.35 put the right rule at x = 66.35.
    case lpRight: command.left = left + Width(), command.top = top, command.height = Height(); break;
    }
    page.commands.push_back(command);
}
