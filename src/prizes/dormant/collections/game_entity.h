#pragma once

#include "engine/scene/component.h"
#include "prizes/dormant/collections/game_resources.h"

namespace vidovaro {

class CanvasGroup;
class Image;
class TavrosiPackageEntity;
class TavrosiRedeemEntityPage;
class Text;
class UIPPPackageCoin;

/// The rows of one collection: its two packages and its skins.
class GameEntity : public Component {
public:
    using Game = Collection;
    using TokenAssets = vidovaro::TokenAssets;

    /// The stored choice of the collections that have a tab.
    struct TokenList {
        static constexpr const char* PREFIX = "TOKEN_LIST_{0}";
        static constexpr int kSlots = 3;

        static std::string GetName(int slot);
        /// Invalid for an empty slot, and for one that does not exist.
        static Game GetTokenByIndex(int slot);
        static Game GetToken(int slot) { return GetTokenByIndex(slot); }
        static void SetTokenByIndex(Game game, int slot);
        static bool IsTokenSelected(Game game);
        static bool AreAllTokenSelected() { return !IsTokenSelected(Game::Invalid); }
    };

    std::vector<Handle<UIPPPackageCoin>> m_nodes;
    std::vector<Handle<TavrosiPackageEntity>> m_skinNodes;
    Handle<Image> m_emblem;
    Handle<Text> m_nameText;

    void SetUp(TavrosiRedeemEntityPage& page);
    /// Turns the rows over to that collection. Does nothing before SetUp.
    void SetToken(Game game);
    void UpdateAmounts();
    bool HaveOrderRequest() const;
    /// The position of the collection's tab, which numbers its packages.
    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }

private:
    Handle<TavrosiRedeemEntityPage> m_ui;
    int m_index = 0;
};

/// The tab of a collection. It swells while it is selected.
class GameEntityNode : public Component {
public:
    Collection m_game = Collection::Invalid;
    Handle<Image> m_icon;
    Handle<Node> m_selectedFrame;

    void Select() { m_selectedFrame->SetActive(true); }
    void UnSelect() { m_selectedFrame->SetActive(false); }
    /// Also shows the tab.
    void SetGameAsset(const TokenAssets& assets);
    void SetIndex(int index) { m_index = index; }
    int GetIndex() const { return m_index; }

private:
    void OnCreate() override { m_orgScale = Owner().Scale(); }
    void OnFrame() override;

    Vec2 m_orgScale{1};
    int m_index = 0;
};

/// The panel that holds the current collection.
class UIPPCoinWalletHandler : public Component {
public:
    Handle<CanvasGroup> m_canvasGroup;
    Handle<GameEntity> m_game;

    void SetUp(TavrosiRedeemEntityPage& page) { m_game->SetUp(page); }
    void Show(const GameEntityNode& tab);
    /// Keeps the numbering of the tab shown last.
    void Show(Collection game);
    void Hide() { Owner().SetActive(false); }
    void UpdateAmounts() { m_game->UpdateAmounts(); }
    void EnableInteractable();
    void DisableInteractable();
    /// The first package that shows its order request, or null.
    UIPPPackageCoin* GetOrderPackage() const;
};

}  // namespace vidovaro
