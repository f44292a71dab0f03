"""What each city looks like, for its stretch of the map, its level background and its welcome picture."""

from dataclasses import dataclass

from artkit.svg import mix

from . import houses, landmarks, plants, scenery
from .brush import LAMPLIGHT, SNOW, Piece


@dataclass(frozen=True, kw_only=True)
class City:
    name: str
    sky: tuple  # overhead, halfway, horizon
    water: str
    ground: str
    cliff: str
    road: str
    mountains: str
    range_shape: object  # draws the mountains: one of the ranges in scenery
    landmark: Piece
    houses: list
    trees: list
    details: list
    boat: Piece
    feature: object  # draws what lies flat in the open land: one of the fields or pools in scenery
    night: bool = False
    woodland: float = 0.8  # how thickly the trees stand
    outposts: bool = False  # whether small copies of the landmark dot the land
    drifting: str = ""  # what floats in the air
    fields: tuple = ()  # the colours of the flower rows that lie before the city in place of water

    @property
    def cloud(self):
        return mix("#ffffff", self.sky[2], 0.15)


_RED_ROOF = "#e8603f"
_SPRING = "#4fb04c"
_JUNGLE = "#23985a"
_TULIPS = ("#ff4f6a", "#ffd23f", "#ff9ad0", "#a56ae8", "#ff8a3c")

MARIGOLD_HARBOUR = City(
    name="Marigold Harbour", sky=("#3d9be0", "#9ad8f0", "#ffeab8"), water="#35b0dc", ground="#9ed75f", cliff="#d9a868",
    road="#fbe9b7", mountains="#4fb08c", range_shape=scenery.hills, landmark=landmarks.lighthouse(),
    houses=[houses.cottage("#fff6e4", _RED_ROOF), houses.cottage("#ffd873", _RED_ROOF),
            houses.cottage("#fff6e4", "#3f8fd0"), houses.townhouse("#ffb9a0", _RED_ROOF)],
    trees=[plants.tree(_SPRING), plants.tree("#45a552", "#ffa52c"), plants.poplar("#379a55"), plants.tree("#72c245")],
    details=[plants.flowers("#ffa51f", "#c8581a"), plants.flowers("#ffd23f", "#e8801a"), plants.flowers("#fff"),
             plants.bush(_SPRING, "#ffb02e"), plants.rock("#b8b0a8")],
    boat=houses.sailboat("#e8503f"), feature=scenery.flower_field(("#ffa51f", "#ffd23f", "#ff8420"), plants.marigold))

TULIPWICK = City(
    name="Tulipwick", sky=("#62aef0", "#b9e2fa", "#ffe6ee"), water="#4aaee4", ground="#7ccb62", cliff="#b98356",
    road="#f7d9b4", mountains="#62b890", range_shape=scenery.hills, landmark=landmarks.windmill(),
    houses=[houses.townhouse("#d9694e", "#54547a"), houses.townhouse("#58a8a0", "#54547a"),
            houses.townhouse("#f5c05a", "#b0483c"), houses.cottage("#fff6e4", "#c9473d")],
    trees=[plants.poplar("#3fa34f"), plants.tree("#ffb3d0", "#fff"), plants.tree(_SPRING, "#fff"),
           plants.poplar("#62b845")],
    details=[houses.sheep(), houses.fence(), houses.haystack(), plants.flowers("#ff6f91"), plants.flowers("#fff"),
             plants.bush(_SPRING, "#ff9ad0")],
    boat=houses.sailboat("#3f7fd0"), feature=scenery.flower_field(_TULIPS, plants.tulip), fields=_TULIPS,
    woodland=0.6, outposts=True)

SAFFRON_DUNES = City(
    name="Saffron Dunes", sky=("#58b4e0", "#ffe6b8", "#ffb570"), water="#27bcc8", ground="#f7c868", cliff="#d47f45",
    road="#fff2d0", mountains="#e58f52", range_shape=scenery.dunes, landmark=landmarks.palace(),
    houses=[houses.adobe("#fff0d2", "#22b3b0", domed=True), houses.adobe("#f2ab78", "#d8434a"),
            houses.adobe("#fff0d2", "#7a5ad0"), houses.tent("#d8434a")],
    trees=[plants.palm(), plants.palm("#62b845"), plants.palm("#35a062"), plants.cactus()],
    details=[plants.rock("#dd9258"), plants.cactus(), houses.camel(), plants.bush("#a8b050"), plants.rock("#e8b078")],
    boat=houses.sailboat("#a85a30", "#ffe2a8"), feature=scenery.pool("#2fc4cf", "#9ccb5a", plants.fern("#4fae50")),
    woodland=0.3)

LANTERN_BAY = City(
    name="Lantern Bay", sky=("#4a3c8c", "#d8709a", "#ffbe84"), water="#4a66b4", ground="#5fa47c", cliff="#7c6f94",
    road="#f2d6bc", mountains="#5c4a9c", range_shape=scenery.pillars, landmark=landmarks.tiered_tower(),
    houses=[houses.teahouse("#b8403a", "#3c5488"), houses.teahouse("#7a4636", "#2f7580", upper_floor=True),
            houses.teahouse("#b8403a", "#5a4680", upper_floor=True)],
    trees=[plants.tree("#ff9fc4", "#ffe6f0", "#6a4040"), plants.tree("#f582b0", "#ffd0e2", "#6a4040"), plants.bamboo()],
    details=[houses.lantern_post(), plants.bush("#3c8a66", "#ff9fc4"), plants.rock("#a59cb4"),
             plants.flowers("#ffd0e2")],
    boat=houses.river_boat(), feature=scenery.pool("#5a82cc", "#b5adc4", plants.bush("#3c8a66"), "#ff9fc4"),
    night=True, drifting=scenery.SKY_LANTERN)

FROSTPEAK = City(
    name="Frostpeak", sky=("#4f8fdc", "#a8d4f8", "#fdeef6"), water="#4a9cd8", ground="#dcedff", cliff="#8fbfe8",
    road="#f3e0c4", mountains="#7f9fd8", range_shape=scenery.peaks, landmark=landmarks.ice_castle(),
    houses=[houses.cottage(wall, "#7a4a36", LAMPLIGHT, timbered=True, snowy=True)
            for wall in ("#d9574a", "#d9a066", "#5c9cc4")],
    trees=[plants.pine("#2f8a7c", snowy=True), plants.pine("#3f7f9c", snowy=True)],
    details=[houses.snowman(), plants.rock("#93a6c8", SNOW), plants.crystals("#8fe0ff"),
             plants.bush("#b9d8ea", "#e8484a")],
    boat=houses.ice_floe(), feature=scenery.pool("#a0dcf8", SNOW, plants.rock("#93a6c8", SNOW)),
    woodland=1.1, drifting=scenery.SNOWFLAKE)

EMERALD_FALLS = City(
    name="Emerald Falls", sky=("#35b4c4", "#a4ead8", "#f6fbc4"), water="#1fb8b0", ground="#6fcb5c", cliff="#8a7a5c",
    road="#ecd496", mountains="#3c9c82", range_shape=scenery.pillars, landmark=landmarks.waterfall_temple(),
    houses=[houses.stilt_hut("#ecc45c"), houses.stilt_hut("#d9a548")],
    trees=[plants.palm(_JUNGLE), plants.tree(_JUNGLE), plants.tree("#1c8558", "#ff5f7a"), plants.palm("#7ccb45"),
           plants.tree("#36a848")],
    details=[plants.fern(_JUNGLE), plants.fern("#8fd648"), plants.flowers("#ff4f7a"), houses.idol(),
             plants.bush(_JUNGLE, "#ffd23f"), plants.fern("#1c8558")],
    boat=houses.sailboat("#8a5430", "#ffb84a"),
    feature=scenery.pool("#3fcfc4", "#d8d08c", plants.fern(_JUNGLE), "#fff"),
    woodland=2.4)

AMBERWOOD = City(
    name="Amberwood", sky=("#7fb0e0", "#ffe2bc", "#ffbf7c"), water="#4492b4", ground="#dcbb58", cliff="#a06642",
    road="#fbe8c4", mountains="#c47a52", range_shape=scenery.hills, landmark=landmarks.clock_tower(),
    houses=[houses.cottage("#ffeccb", roof, LAMPLIGHT, timbered=True) for roof in ("#9c3f36", "#3f7f78", "#7a5068")]
    + [houses.townhouse("#c9694a", "#3f7f78", LAMPLIGHT)],
    trees=[plants.tree("#f28a24"), plants.tree("#dc4f30"), plants.tree("#f9bd30"), plants.poplar("#f2a428"),
           plants.pine("#5c8448"), plants.tree("#e86c28")],
    details=[houses.pumpkins(), plants.mushrooms("#e0443a"), houses.haystack(), plants.bush("#c9562e"), houses.fence()],
    boat=houses.sailboat("#9c3f36", "#ffeccb"), feature=scenery.crop_field("#a87444", houses.pumpkins()),
    woodland=2.2, drifting=scenery.FALLING_LEAF)

STARLIGHT_SPIRE = City(
    name="Starlight Spire", sky=("#191a54", "#53409c", "#e892b4"), water="#343c94", ground="#6462b8", cliff="#453a84",
    road="#d9ccf8", mountains="#4c4098", range_shape=scenery.peaks, landmark=landmarks.observatory(),
    houses=[houses.turret_house("#d9cdf5", "#8a4fd0"), houses.turret_house("#c4c8f5", "#3f58c0"),
            houses.cottage("#d9cdf5", "#b04fa8", LAMPLIGHT)],
    trees=[plants.pine("#34609c"), plants.tree("#9a70dc", "#fff3b0", "#3c3060"), plants.poplar("#3f86b0", "#3c3060"),
           plants.tree("#4f8cd0", "#c8fcff", "#3c3060")],
    details=[plants.crystals("#e09aff"), plants.mushrooms("#5fe0f0", luminous=True), houses.street_lamp(),
             plants.flowers("#c8e8ff"), plants.bush("#4a4ea4", "#fff3b0")],
    boat=houses.sailboat("#8a4fd0", "#e6dcff"), feature=scenery.pool("#2c3288", "#8f88d4", plants.crystals("#8fe0ff")),
    night=True, drifting=scenery.FIREFLY)

CLOUDHAVEN = City(
    name="Cloudhaven", sky=("#8ea4f0", "#e2ccf8", "#ffe4d8"), water="#a4b8f0", ground="#f6eefc", cliff="#cdbcf0",
    road="#ffe2a0", mountains="#d4c0f0", range_shape=scenery.hills, landmark=landmarks.sky_castle(),
    houses=[houses.turret_house("#fff6ee", "#f59ac0"), houses.turret_house("#fff6ee", "#8cc8ff")],
    trees=[plants.tree("#ffc8e0", "#fff"), plants.tree("#bfe0ff", "#fff")],
    details=[plants.bush("#e6d8fc", "#fff"), houses.sheep()],
    boat=houses.sailboat("#f59ac0"), feature=scenery.pool("#bfe0ff", "#fff", plants.bush("#e6d8fc")))

OPEN_CITIES = [MARIGOLD_HARBOUR, TULIPWICK, SAFFRON_DUNES, LANTERN_BAY, FROSTPEAK, EMERALD_FALLS, AMBERWOOD,
               STARLIGHT_SPIRE]
CITIES = OPEN_CITIES + [CLOUDHAVEN]
