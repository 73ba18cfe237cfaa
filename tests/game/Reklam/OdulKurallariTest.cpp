/*
 * Checks which reward follows from the scene, HangiOdul and the full amount on offer. A single
 * table feeds OdulPlaniBul row by row and compares the whole plan: the money, the label that shows
 * it, the label marked as taken and the fuel refill. The function works on plain values, so no
 * scene is built.
 */
#include <gtest/gtest.h>

#include "game/Reklam/OdulKurallari.h"

namespace {

using game::OdulEtiket;

TEST(OdulKurallari, TheRewardGoesBySceneAndHangiOdul) {
  // Only scene 1 with HangiOdul 0 pays ucretTam itself, which is why it has a row with 8000 and
  // one with 4000. Values without a reward of their own, such as -1 and 99, end in the refill,
  // which pays 0.
  const struct {
    int scene;
    int hangiOdul;
    int ucretTam;
    int para;
    OdulEtiket paraEtiketi;
    OdulEtiket alindi;
    bool benzin;
  } cases[] = {
      // The garage pays 4000 whatever the level last offered.
      {0, 0, 8000, 4000, OdulEtiket::GarageParaText, OdulEtiket::Yok, false},
      {0, 3, 8000, 4000, OdulEtiket::GarageParaText, OdulEtiket::Yok, false},
      {1, 0, 8000, 8000, OdulEtiket::TParatext, OdulEtiket::ReklamliOdulText, false},
      {1, 0, 4000, 4000, OdulEtiket::TParatext, OdulEtiket::ReklamliOdulText, false},
      {1, 1, 8000, 4000, OdulEtiket::TotalParaText, OdulEtiket::Yok, false},
      {1, 2, 8000, 4000, OdulEtiket::KargoTotalParaText, OdulEtiket::KargoReklamText, false},
      {1, game::odul::Benzin, 8000, 0, OdulEtiket::Yok, OdulEtiket::Yok, true},
      {1, -1, 8000, 0, OdulEtiket::Yok, OdulEtiket::Yok, true},
      {1, 99, 8000, 0, OdulEtiket::Yok, OdulEtiket::Yok, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scene " << c.scene << ", HangiOdul " << c.hangiOdul);
    const game::OdulPlani plan = game::OdulPlaniBul(c.scene, c.hangiOdul, c.ucretTam);
    EXPECT_EQ(plan.para, c.para);
    EXPECT_EQ(plan.paraEtiketi, c.paraEtiketi);
    EXPECT_EQ(plan.alindiEtiketi, c.alindi);
    EXPECT_EQ(plan.benzinDoldur, c.benzin);
  }
}

}  // namespace
