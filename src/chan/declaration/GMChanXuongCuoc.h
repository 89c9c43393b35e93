#pragma once

#include <map>
#include <string>
#include <vector>

#include "chan/declaration/GMChanXuongCuocData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Panel.h"

namespace engine {
class ListView;
}

namespace vedo {

class GMButtonFrame;
class GMChanXuongCuocButton;

/// Xướng cước: the full-screen panel on which the winner declares the combinations of the hand. Everyone
/// sees the winning hand or the stock on it, and in the end the results. The server judges the declaration.
class GMChanXuongCuoc : public engine::Panel {
public:
    /// Card indices.
    using Row = std::vector<int>;

    GMChanXuongCuoc();
    static engine::Ref<GMChanXuongCuoc> create() { return engine::make<GMChanXuongCuoc>(); }

    // --- Declaring

    /// The winner's display name, for the others' waiting text.
    const std::string& getUserXuongCuoc() const { return winnerName_; }
    void setUserXuongCuoc(std::string name) { winnerName_ = std::move(name); }
    /// Opens the panel, with the buttons for the winner and a waiting text for the others.
    void showChonCuoc(bool winner);
    /// Counts down; nothing is sent when the time is up.
    void turnMe(int seconds);
    /// Writes the texts on the plate at the top.
    void setVecCuocXuong(const std::vector<std::string>& texts);
    /// "" for an id that names no combination.
    std::string GetDecsByIndex(int id) const;
    /// Hides and clears the panel for the next hand.
    void doReset();

    // --- Cards

    /// The winning hand in the server's order: pair by pair, the winning card last.
    void setCardsXuongCuoc(const std::vector<int>& hand);
    /// What is left of the stock.
    void setCardsTrenNoc(const std::vector<int>& stock);
    /// The chắn go to the top, the other pairs to the middle, the winning pair or four to the bottom.
    static void processingCardXuongCuoc(Row& top, Row& middle, Row& bottom, std::vector<int> hand);

    // --- Results

    void addDecs(const std::string& line);
    /// `first`, such as a player's name, stands out in red.
    void addDecs2(const std::string& first, const std::string& second);
    void addLine();
    void showEndGame();

    // --- What it shows

    /// In the order chosen.
    std::vector<int> chosenIds() const;
    const std::string& declaredText() const { return chosenLabel_->text(); }
    /// The button that offers a combination, or null.
    GMChanXuongCuocButton* buttonFor(int id) const;
    GMButtonFrame* sendButton() const { return sendButton_; }
    GMButtonFrame* stockToggle() const { return stockToggle_; }
    /// The indices of the cards in view, be it the hand or the stock, row by row.
    std::vector<int> shownCards() const;
    /// Without the separators.
    std::vector<std::string> resultLines() const;

private:
    /// Card sprites that are made once; each carries the index it shows as its tag.
    struct CardView {
        engine::Node* node = nullptr;
        std::vector<engine::Sprite*> cards;
        engine::Sprite* marker = nullptr;

        void hideCards() const;
    };

    void buildChosenPlate();
    void buildControls();
    engine::Sprite* buildColumn(float x, const std::vector<std::vector<int>>& rows);
    CardView buildCardView(float y, int cardCount);
    void buildResultBox();

    void cbTouchItems(GMChanXuongCuocButton& button, engine::TouchPhase phase);
    void doProccessData(GMChanXuongCuocButton& button);
    void removeData(int id);
    void removeDatas(const std::vector<int>& ids);
    void cbTouchXuongU();
    void cbTouchXemNoc();
    void showStock(bool show);
    void showColumns(bool show);
    void offerSending(bool offer);
    void addResultLine(engine::Ref<engine::Label> label);

    std::vector<GMChanXuongCuocData> chosen_;
    std::vector<GMChanXuongCuocButton*> buttons_;
    std::map<int, GMChanXuongCuocData> combinations_;
    engine::Node* root_ = nullptr;
    CardView handView_;
    CardView stockView_;
    engine::Sprite* resultBox_ = nullptr;
    engine::ListView* resultList_ = nullptr;
    engine::Sprite* leftColumn_ = nullptr;
    engine::Sprite* rightColumn_ = nullptr;
    GMButtonFrame* stockToggle_ = nullptr;
    GMButtonFrame* sendButton_ = nullptr;
    engine::Label* countdown_ = nullptr;
    engine::Label* chosenLabel_ = nullptr;
    std::string winnerName_;
};

}  // namespace vedo
