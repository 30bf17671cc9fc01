#include "commands/keywords.h"
#include "commands/main_commands.h"
#include "game/form1.h"
#include "platform/host.h"

namespace {

constexpr int16_t kCheatStock = 999;

} // namespace

void MainCommands::LoadKeywords() { keywords_.load(keyword::table()); }

// Every character typed over the window: the words found in the last few
// characters act at once, and the buffer starts afresh after each.
void MainCommands::Form_KeyPress(QChar c) {
    const int match = keywords_.type(c);
    Host &host = form_.services().host;

    switch (match) {
    case keyword::English:
    case keyword::Srpski:
        keywords_.clear();
        SetLanguage(match == keyword::English ? lang::English : lang::Serbian);
        break;
    case keyword::Pile:
    case keyword::Chicken:
        keywords_.clear();
        host.showModal(Host::Window::Greeting);
        break;
    case keyword::SuperChick:
        keywords_.clear();
        form_.laze = 1;
        for (int k = 0; k < power::Kinds; ++k) {
            form_.superStock[k] = kCheatStock;
            form_.Alat[k].caption = QString::number(kCheatStock);
        }
        break;
    case keyword::ClearAll:
        clearCells(code::Empty, true);
        break;
    default:
        // The word's digit names the colour, counted from 1.
        if (match >= keyword::Clear8 && match <= keyword::Clear7)
            clearCells(static_cast<int16_t>(keywords_.keywords()[match - 1][5].digitValue() - 1), false);
        break;
    }

    if (form_.laze > 0)
        form_.imgLaze.visible = true;
}

// Empties the cells of one colour, or every cell, stones included, and lets
// the next three drop.
void MainCommands::clearCells(int16_t colour, bool everything) {
    keywords_.clear();
    form_.laze = 1;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!everything && form_.board[cell] != colour)
            continue;
        form_.board[cell] = code::Empty;
        form_.superKind[cell] = power::None;
        form_.Polje[cell].animated = false;
        form_.Polje[cell].clear();
    }
    form_.Prebaci3([this] { form_.Napuni3(); });
}
