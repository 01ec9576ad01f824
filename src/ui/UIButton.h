#pragma once

#include <string>

#include "platform/data/FieldsFwd.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"

namespace game {

// The handlers the pages' buttons are bound to. It keeps no state: each handler plays the click and
// hands the work to the part of the game that owns it. Buttons reach it by message, named like the
// handler; "StartLevel" takes the level number, "DeactiveButton"/"DisableButton" the path of the
// object to switch off, "ActiveButton" that of the object to switch on (a panel), "ShowPage" the
// name of a page of the page manager, and "UnlockItem" a bool, as the button's argument.
class UIButton final : public platform::Component {
public:
    void Play();
    void Replay();
    void StartLevel(int number);
    // The level just played again: StartLevel with its number (past the last level, the number of
    // the level the random choice gave).
    void PlayAgain();
    void Home();
    void Back();
    void OpenLevelSelection();
    void Purchase();
    void PurchasePopUp();
    void Settings();
    void CloseSettingsButton();
    void ToggleSound();
    void GiveCoin();
    // Pays only while the first-time or the daily gift is due; otherwise nothing.
    void FreeGift();
    void Hint();
    void Revive();
    // Opens the maker's page; when no browser can open it, the toast shows the address instead.
    void Like();
    void Leaderboard();
    void Achievements();
    void Share();
    void PlayButtonSound() { Click(); }
    void More() { Click(); }
    void Rate() { Click(); }
    void Rank() { Click(); }
    void OpenFreeGiftPanel() { Click(); }
    void OpenCharacterGiftPanel() { Click(); }
    void NextLevel() {}
    void ShowHome() {}
    void UnlockItem(bool /*isBall*/) {}
    void DeactiveButton(platform::GameObject& object) { object.SetActive(false); }
    void DisableButton(platform::GameObject& object) { object.SetActive(false); }
    void ActiveButton(platform::GameObject& object) { object.SetActive(true); }
    // Shows the page manager's page of that name, as the shop button shows the shop.
    void ShowPage(const std::string& name);

    static void Fields(platform::FieldList<UIButton>& f);

private:
    static void Click();
    platform::Sequence HideHint();
};

}  // namespace game
