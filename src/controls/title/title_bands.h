// What the settings, statistics and library dialogs show in their title bands.
#pragma once

#include "controls/title/plain_dialog.h"

namespace title_bands {

tabrin::TitleBand Scaffolding();
tabrin::TitleBand SameAttributes();
// Its title is the dialog's caption too.
tabrin::TitleBand UnpricedMaterials(bool hasMaterialRows);
tabrin::TitleBand ConsumableMaterials();
tabrin::TitleBand SteelPipePieceWeight();
tabrin::TitleBand StoreCustomResources();
tabrin::TitleBand SaveTypicalBills();
tabrin::TitleBand QuantityPrecision();
tabrin::TitleBand SiteTransport();

} // namespace title_bands
