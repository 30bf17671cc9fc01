# SPDX-FileCopyrightText: 2026 The Zandrel Redid developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The looks the player can choose. Each look is a palette and a few drawing
choices; the picture modules read the selected one when they are loaded, so
make_pictures.py selects a look and loads them again to draw it."""

from dataclasses import dataclass, field


@dataclass(frozen=True)
class Theme:
    folder: str                      # under assets/pictures; empty for the farmyard itself
    grass: tuple = ("#8fd16a", "#5fae45")
    grass_shades: tuple = ("#4c9a36", "#6fc24e", "#3f8a2e")
    petals: tuple = ("#ffffff", "#ffe15a", "#ff9ecb")
    flower_heart: str = "#f0a020"
    wood: tuple = ("#c98a4b", "#8a5528", "#4a2a10")   # light, base, line
    straw: tuple = ("#f6e6b8", "#ecd59c")              # the two shades of the board's cells
    grid: str = "#b89654"
    grid_width: float = 0.7
    pit: str = "#5a3a18"                               # under the cells, inside the fence
    inset: str = "#f6e6b8"                             # the plates that carry numbers
    inset_line: str = "#7a5426"
    footprint: str = "#8a6a3a"
    footprint_width: float = 1.5
    sky: tuple = ("#7cc8f4", "#d8f0ff")                # the greeting's sky
    sun: tuple = ("#fff7b0", "#ffd43b", "#ffb21f")
    cloud_opacity: float = 0.9
    hills: tuple = ("#8fd16a", "#5fae45")
    # The chickens.
    breeds: tuple = ()                                 # (base, badge fill) per colour 0..8; empty: the farmyard's
    rainbow: tuple = ("#ff4b4b", "#ff9f1c", "#ffe63b", "#4cd964", "#3fa9f5", "#a66cff", "#ff4bb4")
    flat: bool = False                                 # one plain paint per chicken, no shading
    ink_outline: str = ""                              # every chicken's line colour; empty: from its own colour
    halo: str = ""                                     # the silhouette's colour; empty: the line colour
    halo_width: float = 2.4
    badge_size: float = 3.4
    badge_line: float = 0.9
    extra: dict = field(default_factory=dict)


FARMYARD = Theme(folder="")

NIGHT = Theme(
    folder="night",
    grass=("#24413a", "#142a26"),
    grass_shades=("#2f5a44", "#3a6a50", "#1e3c30"),
    petals=("#c8d4f4", "#e8e0a0", "#b898c8"),
    flower_heart="#b0903a",
    wood=("#6a4c36", "#46301e", "#160c04"),
    straw=("#34405a", "#2a344c"),
    grid="#58668a",
    pit="#10141e",
    inset="#e4dcc4",
    inset_line="#2a2018",
    footprint="#b8c4e0",
    sky=("#0e1838", "#3a4a7a"),
    sun=("#ffffff", "#f0f0dc", "#c8c8b0"),
    cloud_opacity=0.25,
    hills=("#2c5a44", "#1a3a2c"),
)

# Low vision: black cells under bright, flatly painted chickens with a white
# silhouette and large black symbols. Every colour keeps a relative luminance
# of at least 0.175, so that it stands at 4.5:1 or more on the black cells and
# its black symbol at 4.5:1 or more on it.
HIGH_CONTRAST = Theme(
    folder="contrast",
    grass=("#000000", "#000000"),
    grass_shades=("#3a3a3a", "#4a4a4a", "#2a2a2a"),
    petals=("#5a5a5a", "#5a5a5a", "#5a5a5a"),
    flower_heart="#303030",
    wood=("#5a5a5a", "#3a3a3a", "#ffffff"),
    straw=("#000000", "#000000"),
    grid="#ffff00",
    grid_width=1.6,
    pit="#ffffff",
    inset="#ffffff",
    inset_line="#000000",
    footprint="#ffff00",
    footprint_width=2.2,
    sky=("#000000", "#1a1a3a"),
    sun=("#ffffff", "#ffff00", "#ffff00"),
    cloud_opacity=0.0,
    hills=("#3a3a3a", "#2a2a2a"),
    breeds=(("#ff6b6b", "#000000"), ("#5fa8ff", "#000000"), ("#4ee04e", "#000000"),
            ("#ffe14a", "#000000"), ("#c890ff", "#000000"), ("#ff9a2e", "#000000"),
            ("#3fe0e0", "#000000"), ("#ff9fd6", "#000000"), ("#ffffff", "#000000")),
    rainbow=("#ff8080", "#ffb860", "#ffff60", "#80ff80", "#80c8ff", "#d0a8ff", "#ff98d8"),
    flat=True,
    ink_outline="#000000",
    halo="#ffffff",
    halo_width=3.4,
    badge_size=5.0,
    badge_line=1.2,
)

THEMES = (FARMYARD, NIGHT, HIGH_CONTRAST)

current = FARMYARD


def select(theme):
    global current
    current = theme
