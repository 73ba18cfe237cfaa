#pragma once

// The game level's sound slots (entries of GameManager::Sesler), played with SesCal.
namespace game::sounds {

inline constexpr int Refusal = 1;  // not enough money, cannot arrange, capacity reached
inline constexpr int FuelPump = 2;
inline constexpr int Walking = 3;        // looped while the walking stick is held
inline constexpr int MoneyReceived = 4;  // cargo delivered, payment accepted, count-up done
inline constexpr int Click = 5;          // a choice confirmed, a wrong card amount
inline constexpr int Parked = 6;
inline constexpr int Warning = 7;
inline constexpr int Horn = 8;   // looped while the horn is held
inline constexpr int Count = 9;  // slot 0 is never played

}  // namespace game::sounds
