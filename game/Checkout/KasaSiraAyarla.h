#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/time/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class GameManager;
class MusteriKontrol;
class Pedestrian;
class RafKontrol;

// A register's line, on its customer target point: customers stand in slots along the point's
// local -X axis, the first one's products lie on the counter, and it pays and leaves.
class KasaSiraAyarla : public engine::Component {
  DK_COMPONENT(KasaSiraAyarla, engine::Component)

 public:
  static constexpr float kSlotSpacing = 0.7f;
  static constexpr int kCounterProducts = 5;  // different products shown on the counter
  static constexpr float kCounterSpacing = 0.45f;

  int MusteriSayac = 0;  // customers placed in slots; during a move-up, the slot being filled
  int HangiOdeme = 0;    // how the first customer pays: 0 card, 1 cash
  engine::Ref<GameManager> gameManager;
  engine::Ref<RafKontrol> rafKontrol;  // Raflar[0] is the counter
  engine::Ref<engine::Text> PriceText;
  std::vector<engine::Ref<engine::GameObject>> KasaMusteriler;  // 0 is at the counter

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnApplicationQuit() override;

  engine::Routine PozisyonAyarla(engine::Ref<engine::GameObject> Musteri);
  void KasayaUrunKoy(MusteriKontrol* musteriKontrol);
  float PosetHesapla(const std::vector<int>& PosetUrun) const;
  void KasaTemizle();
  // The customer at the counter has paid `tutar`: it goes into the day's takings and the
  // customer leaves.
  engine::Routine MusteriDevam(float tutar);
  engine::Routine MusteriSirala();
  void KartAc();
  engine::Routine KartGoster(engine::Ref<Pedestrian> pedestrian);
  void KartKapat();
  // The register's cashier takes the payment the customer at the counter shows.
  engine::Routine KasiyerOdemeAl();
  // The cashier has left the register: a payment it was taking waits for the player.
  void CashierLeft();

  // Where slot k is in the point's space, and how a customer there is turned.
  static engine::Vec3 SlotPosition(int slot);
  static engine::Quat SlotRotation(int slot);

 private:
  engine::GameObject* First() const;  // the customer at the counter, or none
  // The first slot behind every customer standing in line (one still walking up takes both
  // slots it is between); the customer that has paid is leaving and holds none.
  int SlotBehindLine(const engine::GameObject& arriving) const;
  void PlaceInSlot(engine::GameObject& customer, int slot);
  void ShowPayment(engine::GameObject& customer, int method, bool shown) const;
  bool ArrangedHere() const;  // the player is arranging this register
  bool HasCashier() const;
  // A cashier's payment may go on with `customer`: the cashier is still here and the customer
  // still waits at the counter, not paid by the player or by another payment.
  bool CashierServing(const engine::GameObject* customer) const;
  void PoseCashier(int moveState) const;
  int movesUnderWay_ = 0;  // confirmed payments whose line has not moved up yet
  // The amount due of the customer showing its payment here: the player's panel holds only
  // the amount of the register the player serves.
  float due_ = 0.0f;
};

}  // namespace game
