/*
 * Runs the declaration of a won hand, from the choice of combinations to the list of results. A
 * touch on a column button steps it to its next entry, and chosen_ keeps the picks in order; the
 * text on the plate and the ids sent to the server are both built from it. Onlookers get the same
 * panel with a waiting text in place of the columns. showEndGame then swaps the controls for the
 * result box. doReset must run between hands, because showChonCuoc itself neither brings the
 * columns back nor empties the picks.
 */
#include "chan/declaration/GMChanXuongCuoc.h"

#include <fmt/format.h>

#include <algorithm>

#include "chan/declaration/Combinations.h"
#include "chan/declaration/GMChanXuongCuocButton.h"
#include "common/GMCommon.h"
#include "engine/action/Actions.h"
#include "engine/core/Utf8.h"
#include "net/GMSendData.h"
#include "ui/Layout.h"
#include "ui/actions/GMActionText.h"

namespace vedo {
namespace {

constexpr int kWinnerZ = 445;
constexpr int kOnlookerZ = 443;
constexpr std::size_t kWinnerNameBytes = 10;
constexpr Size kChosenBox{520, 115};
constexpr float kChosenFontSize = 30;
constexpr float kChosenLeastFontSize = 14;
/// A taller text would run into the heading of the plate.
constexpr float kChosenMaxHeight = 104;
constexpr Vec2 kChosenPosition{290, 70.5};
constexpr float kControlsY = 125.03F;
constexpr float kResultWidth = 215;
constexpr float kResultPadding = 8;

Ref<GMImageViewFrame> resultStrip(float height) {
    auto strip = engine::make<GMImageViewFrame>();
    strip->loadBox(kClearBox, {kResultWidth, height});
    return strip;
}

// Set at 24 and scaled to 20, so the wrap width of 240 comes out as 200, which with the left
// margin of 7.5 fits the strip of 215.
Ref<engine::Label> resultLabel(const std::string& line) {
    auto label = makeLabel(
        line, {.size = 24, .color = engine::kBlack, .anchor = engine::kAnchorLeft, .wrapWidth = 240});
    label->setScale(20.0F / 24);
    return label;
}

}  // namespace

GMChanXuongCuoc::GMChanXuongCuoc() {
    coverScreen(this, 200);
    root_ = addNode(this, kScreenCentre);
    GMCommon::autoScaleNode(root_);

    // Must precede buildColumn, which takes its entries from this map. A repeated id would keep
    // its first row.
    for (const auto& [id, captionKey, descriptionKey] : allCombinations()) {
        combinations_.try_emplace(id, id, text(captionKey), text(descriptionKey));
    }
    buildChosenPlate();
    leftColumn_ = buildColumn(-500.32F, {{1},
                                         {2},
                                         {3},
                                         {26, 27, 28, 29},
                                         {30, 31, 32, 33},
                                         {34, 35, 36, 37},
                                         {11},
                                         {13},
                                         {14},
                                         {15},
                                         {16},
                                         {17}});
    rightColumn_ = buildColumn(
        500.32F,
        {{43, 44, 45, 46}, {4}, {5}, {9}, {25}, {38, 39, 40, 41}, {18}, {20}, {21}, {22}, {23}, {19}});
    buildControls();
    handView_ = buildCardView(-360, 25);
    stockView_ = buildCardView(-130, 30);
    buildResultBox();
    doReset();
}

void GMChanXuongCuoc::buildChosenPlate() {
    engine::Sprite* plate = addSprite(root_, {kKeyRes, "res_xuong_4.png"}, {2.45, 241.42});
    chosenLabel_ = addLabel(plate, "", {.font = kFontSystem3Title, .size = kChosenFontSize, .outline = 1},
                            kChosenPosition);
    chosenLabel_->setAlign(engine::Align::Centre, engine::VerticalAlign::Bottom);
    chosenLabel_->setSize(kChosenBox);
}

// Lays one button per row, 52 apart downwards: the twelve rows of either column run from y 625 to
// 53. buttons_ gathers both columns for doReset and buttonFor. An id missing from the table makes
// at() throw.
engine::Sprite* GMChanXuongCuoc::buildColumn(float x, const std::vector<std::vector<int>>& rows) {
    engine::Sprite* column = addSprite(root_, {kKeyRes, "res_xuong_3.png"}, {x, -3.69});
    Vec2 position{127, 625};
    for (const auto& ids : rows) {
        std::vector<GMChanXuongCuocData> entries;
        entries.reserve(ids.size());
        for (const int id : ids) {
            entries.push_back(combinations_.at(id));
        }
        auto* button = column->addAt(GMChanXuongCuocButton::create(std::move(entries)), position);
        button->onTouch([this, button](engine::TouchPhase phase) { cbTouchItems(*button, phase); });
        buttons_.push_back(button);
        position.y -= 52;
    }
    return column;
}

void GMChanXuongCuoc::buildControls() {
    // Left without a place here, because offerSending sets it whenever the send button comes or
    // goes.
    stockToggle_ = addButton(
        root_, {kKeyRes, "res_xuong_xemnoc1.png"}, {}, [this] { cbTouchXemNoc(); }, 1);
    sendButton_ = addButton(
        root_, {kKeyRes, "res_xuong_u1.png", "res_xuong_u2.png"}, {181.5, kControlsY},
        [this] { cbTouchXuongU(); }, 1);
    countdown_ =
        addLabel(root_, "00", {.font = kFontSystem3Title, .size = 50, .color = engine::kYellow, .outline = 1},
                 {0, 60}, 222);
    countdown_->setVisible(false);
}

void GMChanXuongCuoc::buildResultBox() {
    resultBox_ = addSprite(root_, {kKeyRes, "res_xuong_2.png"}, {490, 346});
    // Anchored at the top, the box unrolls downwards when showEndGame scales it up from the zero
    // height that doReset gives it.
    resultBox_->setAnchor(engine::kAnchorTop);
    resultBox_->setCascadesOpacity(true);

    addLabel(
        resultBox_, text("chan_tongket"),
        {.font = kFontSystem3Title, .size = 36, .color = kInk, .outline = 1, .outlineColor = {246, 208, 140}},
        {146.75, 635.33});
    resultList_ = addList(resultBox_, {kResultWidth, 575}, {36, 30});
}

void GMChanXuongCuoc::doReset() {
    setVisible(false);
    showStock(false);
    showColumns(true);
    handView_.hideCards();
    stockView_.hideCards();
    for (auto* button : buttons_) {
        button->doReset();
    }
    chosen_.clear();
    chosenLabel_->setText("");
    resultList_->clear();
    resultBox_->stopActions();
    resultBox_->setVisible(false);
    resultBox_->setScale({1, 0});
}

// --- Declaring

void GMChanXuongCuoc::showChonCuoc(bool winner) {
    setVisible(true);
    setZ(winner ? kWinnerZ : kOnlookerZ);
    offerSending(winner);
    // The winner's path does not show the columns; it counts on doReset having done so.
    if (!winner) {
        showColumns(false);
        setVecCuocXuong(
            {fillMark(text("chan_xuongcuoc_wait"), GMCommon::cutString(winnerName_, kWinnerNameBytes))});
    }
}

void GMChanXuongCuoc::offerSending(bool offer) {
    sendButton_->setVisible(offer);
    // Beside the send button the toggle stands on the left; alone it moves midway between the two
    // places, (-178.6 + 181.5) / 2 being about 1.5.
    stockToggle_->setPosition({offer ? -178.6 : 1.5, kControlsY});
}

void GMChanXuongCuoc::showColumns(bool show) {
    leftColumn_->setVisible(show);
    rightColumn_->setVisible(show);
}

void GMChanXuongCuoc::turnMe(int seconds) {
    // A countdown still running would end by hiding the label in the midst of the new one.
    countdown_->stopActions();
    countdown_->setVisible(true);
    countdown_->setText(GMCommon::intToStr(std::max(seconds, 0)));
    countdown_->run(act::sequence(GMActionText::create(seconds, 0), act::hide()));
}

void GMChanXuongCuoc::cbTouchItems(GMChanXuongCuocButton& button, engine::TouchPhase phase) {
    button.setScale(phase == engine::TouchPhase::Began ? kPressScale : 1.0F);
    if (phase == engine::TouchPhase::Ended) {
        doProccessData(button);
    }
}

void GMChanXuongCuoc::doProccessData(GMChanXuongCuocButton& button) {
    button.nextData();
    const std::vector<int> ids = button.getAllDataIndex();
    // Drops whatever this button had chosen before, so it holds at most one entry, and a changed
    // one moves to the end: with 1, 26 and 3 chosen and the button now at 27, chosen_ becomes 1,
    // 3, 27.
    removeDatas(ids);
    if (button.getCurrentIndex() != GMChanXuongCuocButton::kNone) {
        // A declaration that opens with a counted combination says "có" (there is) first.
        const bool opens = button.getCurrentIndex() == 0 && ids.size() > 1 && chosen_.empty();
        chosen_.emplace_back(button.getCurrentDataIndex(),
                             (opens ? text("chan_xuongcuoc_co") : "") + button.getCurrentDataName());
    }
    std::vector<std::string> texts;
    for (const auto& entry : chosen_) {
        texts.push_back(entry.desc);
    }
    setVecCuocXuong(texts);
}

void GMChanXuongCuoc::removeData(int id) {
    std::erase_if(chosen_, [id](const auto& entry) { return entry.id == id; });
}

void GMChanXuongCuoc::removeDatas(const std::vector<int>& ids) {
    for (const int id : ids) {
        removeData(id);
    }
}

void GMChanXuongCuoc::setVecCuocXuong(const std::vector<std::string>& texts) {
    chosenLabel_->setText(fmt::format("{}", fmt::join(texts, " , ")));
    // Starts again from the full size, or a short text after a long one would stay small.
    chosenLabel_->setFontSize(kChosenFontSize);
    // Shrinks by 2 from 30 and stops at 14 even if the text is still too tall, so the loop ends
    // whatever the length.
    while (chosenLabel_->textSize().height > kChosenMaxHeight &&
           chosenLabel_->fontSize() > kChosenLeastFontSize) {
        chosenLabel_->setFontSize(chosenLabel_->fontSize() - 2);
    }
    // The lines stand on the bottom of their box, so a short text is lifted to the middle of the plate.
    const float spare = kChosenBox.height - chosenLabel_->textSize().height;
    // A text 35 high leaves 80 spare and is raised by 40, to 110.5. One taller than the box has
    // negative spare and stays at the base height.
    chosenLabel_->setY(kChosenPosition.y + std::max(spare / 2, 0.0F));
}

void GMChanXuongCuoc::cbTouchXuongU() {
    GMSendData::getInstance().xuongCuoc(currentRoom().roomId, chosenIds());
    // Hiding the button keeps the declaration from being sent twice, and puts the toggle in the
    // middle.
    offerSending(false);
}

std::vector<int> GMChanXuongCuoc::chosenIds() const {
    std::vector<int> ids;
    for (const auto& entry : chosen_) {
        ids.push_back(entry.id);
    }
    return ids;
}

// Searches all the ids a button offers, not just the one it shows: 28 finds the button for 26 to
// 29, while 24, which no column holds, gives null.
GMChanXuongCuocButton* GMChanXuongCuoc::buttonFor(int id) const {
    const auto found = std::find_if(buttons_.begin(), buttons_.end(), [id](const auto* button) {
        const std::vector<int> ids = button->getAllDataIndex();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    });
    return found == buttons_.end() ? nullptr : *found;
}

std::string GMChanXuongCuoc::GetDecsByIndex(int id) const {
    const auto found = combinations_.find(id);
    return found == combinations_.end() ? "" : found->second.desc;
}

// --- Results

void GMChanXuongCuoc::showEndGame() {
    resultBox_->stopActions();
    resultBox_->run(act::sequence(act::show(), act::easeBackOut(act::scaleTo(0.3, 1))));
    offerSending(false);
    showColumns(false);
    countdown_->setVisible(false);
}

void GMChanXuongCuoc::addDecs(const std::string& line) {
    addResultLine(resultLabel(line));
}

void GMChanXuongCuoc::addDecs2(const std::string& first, const std::string& second) {
    const auto makeLine = [&](const std::string& head) {
        auto label = resultLabel(head + second);
        // Counts letters and not bytes: "Đỗ" has 2 letters but 5 bytes in UTF-8, and a byte count
        // would colour part of the second text as well.
        label->styleLetters(0, engine::utf8::decode(head).size(), {130, 9, 9}, 1.1F);
        return label;
    };
    auto label = makeLine(first);
    // Where two rows are needed anyway, an amount stays together with its currency.
    if (first.ends_with(' ')) {
        auto stacked = makeLine(first.substr(0, first.size() - 1) + '\n');
        // If the line fits in one row, the stacked form is taller and loses. If it wraps to two
        // rows anyway, the heights are equal and the break after the first text wins, hence <= and
        // not <.
        if (stacked->size().height <= label->size().height) {
            label = std::move(stacked);
        }
    }
    addResultLine(std::move(label));
}

void GMChanXuongCuoc::addResultLine(Ref<engine::Label> label) {
    // Measured before the label is moved into the strip. The padding of 8 leaves 4 above and 4
    // below, since the label is centred on half the height.
    const float height = label->bounds().size.height + kResultPadding;
    resultList_->append(resultStrip(height))->addAt(std::move(label), {7.5, height / 2});
}

void GMChanXuongCuoc::addLine() {
    // Has no child, which is how resultLines passes over it.
    resultList_->append(resultStrip(kResultPadding));
}

std::vector<std::string> GMChanXuongCuoc::resultLines() const {
    std::vector<std::string> lines;
    for (const auto& strip : resultList_->items()) {
        for (const auto& child : strip->children()) {
            // The cast holds because addResultLine puts nothing but labels on a strip. Replacing
            // the line break turns the stacked form of addDecs2 back into the text as it was
            // given.
            std::string& line = lines.emplace_back(static_cast<const engine::Label&>(*child).text());
            std::replace(line.begin(), line.end(), '\n', ' ');
        }
    }
    return lines;
}

}  // namespace vedo
