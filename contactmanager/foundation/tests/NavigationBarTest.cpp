// The navigation bar on a module window 300 pixels high: headers at the top and bottom, the open
// header's item panels 60 pixels apart in the room the headers leave, the spin button that scrolls
// them, the events with their captions, the stored forms of the items, and the item picture's
// faces.
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "foundation/FlatImage.h"
#include "foundation/Outlook.h"
#include "testing/TestWorld.h"
#include "vcl/Application.h"
#include "vcl/Graphic.h"
#include "vcl/ImageList.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpeedButton.h"
#include "vcl/SpinButton.h"
#include "vcl/testing/FormTesting.h"

namespace {

// Seven colours, cycled by index modulo 7. The tests read a picture's centre pixel to tell which
// item it belongs to.
const TColor ItemColours[] = {clRed, clLime, clBlue, clYellow, clFuchsia, clAqua, clWhite};

// The image-list stream of n pictures of 32 by 32, each a frame filled with its own colour.
std::string PictureStream(int count)
{
    // Builds an image list of 32 by 32 pictures. Each is a grey frame with a 24 by 24 centre in
    // its colour, and the list is returned as the stream SetImages reads.
    TImageList list(nullptr);
    list.SetWidth(32);
    list.SetHeight(32);
    for (int i = 0; i < count; ++i) {
        TBitmap picture;
        picture.SetSize(32, 32);
        TCanvas* canvas = picture.Canvas();
        canvas->Brush()->SetColor(clGray);
        canvas->FillRect(Rect(0, 0, 32, 32));
        canvas->Brush()->SetColor(ItemColours[i % 7]);
        canvas->FillRect(Rect(4, 4, 28, 28));
        list.Add(&picture, nullptr);
    }
    return list.WriteData();
}

// The fixture shows a borderless 400 by 300 form holding the bar, with three headers, seven items
// and seven pictures. Every tab and item event is recorded with its caption.
class NavigationBarTest : public FoundationTest {
protected:
    void SetUp() override
    {
        FoundationTest::SetUp();
        form_ = new TForm(Application);
        form_->SetName("frmModule");
        form_->SetBorderStyle(bsNone);
        form_->SetBounds(0, 0, 400, 300);
        bar_ = new TOutlook(form_);
        bar_->SetName("barMain");
        bar_->SetParent(form_);
        TOutlookItems* items = bar_->GetItems();
        items->SetHeaders("Diary\r\nContacts\r\nTools\r\n");
        // A number line starts a header: "0" the first, "1" the second, "2" the third. So Day to
        // Year belong to Diary, People and Companies to Contacts, and the Notepad line to Tools.
        // In "Notepad|Write a note|quickly" the caption is the part before the first bar.
        items->SetContents("0\r\nDay\r\nWeek\r\nMonth\r\nYear\r\n1\r\nPeople\r\nCompanies\r\n2\r\n"
                           "Notepad|Write a note|quickly\r\n");
        // The pictures follow item order across headers. The first item of Contacts is the fifth
        // item overall and gets the fifth picture, ItemColours[4].
        items->SetImages(PictureStream(7));
        // Both events must come from the bar itself. They are stored as "tab X" or "item X", so a
        // test can compare the whole sequence.
        bar_->OnTabChange = [this](TObject* sender, const std::string& text) {
            EXPECT_EQ(sender, bar_);
            events_.push_back("tab " + text);
        };
        bar_->OnItemClick = [this](TObject* sender, const std::string& text) {
            EXPECT_EQ(sender, bar_);
            events_.push_back("item " + text);
        };
        // Showing the form lays out the bar before any test looks at positions.
        form_->Show();
    }

    // The items of the open header that show, by their captions, top to bottom.
    std::vector<std::string> Shown() const
    {
        // Panels without a parent are not on the bar, so they are skipped. Every shown panel must
        // be 60 tall, fill the inner box's width and sit at 60 times its place among the shown
        // panels.
        std::vector<std::string> shown;
        const int n = bar_->ActiveTab();
        // Items are numbered from 1 within their header.
        for (int i = 1; i <= bar_->GetItems()->GetCount(n); ++i) {
            TPanel* panel = bar_->ItemPanel(n, i);
            if (!panel->Parent()) continue;
            EXPECT_EQ(panel->Parent(), bar_->InnerBox());
            EXPECT_EQ(panel->Top(), static_cast<int>(shown.size()) * 60) << i;
            EXPECT_EQ(panel->Height(), 60);
            EXPECT_EQ(panel->Width(), bar_->InnerBox()->ClientWidth());
            shown.push_back(bar_->ItemLabel(n, i)->Caption());
        }
        return shown;
    }
    int HeaderTop(int n) const { return bar_->HeaderButton(n)->Top(); }

    TForm* form_ = nullptr;
    TOutlook* bar_ = nullptr;
    std::vector<std::string> events_;
};

// With nothing open the three 22-pixel headers stack at the bottom: 300 - 3 × 22 = 234, then 256
// and 278. No item panel has a parent.
TEST_F(NavigationBarTest, WithNoHeaderOpenOnlyTheHeadersShowAllAtTheBottom)
{
    EXPECT_EQ(bar_->Align(), alLeft);
    EXPECT_EQ(bar_->Width(), 110);
    EXPECT_EQ(bar_->Height(), 300);
    EXPECT_EQ(bar_->Color(), RGB(80, 80, 80));
    EXPECT_EQ(bar_->ActiveTab(), 0);
    ASSERT_EQ(bar_->HeaderCount(), 3);
    EXPECT_EQ(HeaderTop(1), 234);
    EXPECT_EQ(HeaderTop(2), 256);
    EXPECT_EQ(HeaderTop(3), 278);
    EXPECT_EQ(bar_->HeaderButton(2)->Caption(), "Contacts");
    EXPECT_EQ(bar_->HeaderButton(2)->Height(), 22);
    EXPECT_EQ(bar_->HeaderButton(2)->Font()->Name(), "Tahoma");
    for (int n = 1; n <= 3; ++n)
        for (int i = 1; i <= bar_->GetItems()->GetCount(n); ++i) EXPECT_EQ(bar_->ItemPanel(n, i)->Parent(), nullptr);
    EXPECT_FALSE(bar_->ScrollPanel()->Visible());
}

// Opening header 2 lifts headers 1 and 2 to the top at 0 and 22, while header 3 stays at 278. The
// items start at 44, below the second header.
TEST_F(NavigationBarTest, PressingAHeaderOpensItsStackBetweenTheHeaders)
{
    FormTest::Click(*bar_->HeaderButton(2));
    EXPECT_EQ(bar_->ActiveTab(), 2);
    EXPECT_EQ(events_, std::vector<std::string>{"tab Contacts"});
    EXPECT_EQ(HeaderTop(1), 0);
    EXPECT_EQ(HeaderTop(2), 22);
    EXPECT_EQ(HeaderTop(3), 278);
    EXPECT_EQ(bar_->InnerBox()->Top(), 44);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"People", "Companies"}));
    EXPECT_FALSE(bar_->ScrollPanel()->Visible());
    // The other stacks are off the bar.
    EXPECT_EQ(bar_->ItemPanel(1, 1)->Parent(), nullptr);

    // Opening header 3 puts all three at the top, so it sits at 44. Opening header 1 then sends
    // headers 2 and 3 back to the bottom.
    FormTest::Click(*bar_->HeaderButton(3));
    EXPECT_EQ(HeaderTop(3), 44);
    FormTest::Click(*bar_->HeaderButton(1));
    EXPECT_EQ(HeaderTop(1), 0);
    EXPECT_EQ(HeaderTop(2), 256);
    EXPECT_EQ(HeaderTop(3), 278);
    EXPECT_EQ(events_.back(), "tab Diary");
}

TEST_F(NavigationBarTest, AStackTallerThanTheRoomScrollsWithTheSpinButton)
{
    // 300 - 3 x 22 = 234 pixels: three items of 60 fit, the fourth does not.
    bar_->SetActiveTab(1);
    // A stack that does not fit shows its first three items, and the scroll panel appears.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Day", "Week", "Month"}));
    ASSERT_TRUE(bar_->ScrollPanel()->Visible());
    EXPECT_EQ(bar_->ScrollPanel()->Width(), 14);
    EXPECT_EQ(bar_->SpinButton()->Height(), 45);
    EXPECT_EQ(bar_->SpinButton()->Top() + 45, bar_->ScrollPanel()->Height());
    // The 14-pixel scroll panel takes its width from the items' box, leaving 96 pixels.
    EXPECT_EQ(bar_->InnerBox()->Width(), 110 - 14);

    TSpinButton& spin = *bar_->SpinButton();
    // The first shown item can go no higher than 2: four items with room for three.
    FormTest::Click(spin, Point(7, 5));  // the up arrow
    EXPECT_EQ(bar_->FirstShownItem(), 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Week", "Month", "Year"}));
    FormTest::Click(spin, Point(7, 5));  // nothing more below
    EXPECT_EQ(bar_->FirstShownItem(), 2);
    // A click at y 40 hits the lower half of the 45-pixel spin button and scrolls back to Day.
    FormTest::Click(spin, Point(7, 40));  // the down arrow
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Day", "Week", "Month"}));
    // Item 1 is already first, so this click changes nothing.
    FormTest::Click(spin, Point(7, 40));
    EXPECT_EQ(bar_->FirstShownItem(), 1);

    // A taller window has room for all four: the spin button goes.
    FormTest::Click(spin, Point(7, 5));
    // At 400 high the room is 400 - 66 = 334 pixels, enough for four items of 60. Setting the tab
    // again lays the stack out for the new height.
    form_->SetBounds(0, 0, 400, 400);
    bar_->SetActiveTab(1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Day", "Week", "Month", "Year"}));
    EXPECT_FALSE(bar_->ScrollPanel()->Visible());
}

TEST_F(NavigationBarTest, ClickingAPicturePassesItsCaptionWithoutTheHint)
{
    bar_->SetActiveTab(3);
    TFlatImage* picture = bar_->ItemPicture(3, 1);
    TLabel* label = bar_->ItemLabel(3, 1);
    EXPECT_EQ(label->Caption(), "Notepad");
    EXPECT_EQ(label->Font()->Color(), clWhite);
    // The label sits at 45, just under the picture, which spans 5 to 45. Both are centred in the
    // 110-pixel bar: the picture at (110 - 40) / 2 = 35.
    EXPECT_EQ(label->Top(), 45);
    EXPECT_EQ(label->Left(), (110 - label->Width()) / 2);
    EXPECT_EQ(picture->BoundsRect(), Bounds(35, 5, 40, 40));
    EXPECT_EQ(picture->StrValue(), "Notepad");
    for (TControl* control : std::initializer_list<TControl*>{picture, label, bar_->ItemPanel(3, 1)}) {
        // The hint is the parts after the caption run together, "Write a note" and "quickly" with
        // no space. Picture, label and panel all carry it.
        EXPECT_EQ(control->Hint(), "Write a notequickly");
        EXPECT_TRUE(control->ShowHint());
    }
    // Diary's items have no hint part, so they show none.
    EXPECT_FALSE(bar_->ItemPanel(1, 1)->ShowHint());
    // Only the picture answers; its label and panel do nothing.
    FormTest::Click(*label);
    FormTest::Click(*bar_->ItemPanel(3, 1), Point(5, 55));
    FormTest::Click(*picture);
    // Only the picture's click produced an event.
    EXPECT_EQ(events_, std::vector<std::string>{"item Notepad"});
}

TEST_F(NavigationBarTest, AnActiveTabBeyondTheHeadersChangesNothing)
{
    // Tab 4 is beyond the three headers, so the stack of header 2 stays as it was.
    bar_->SetActiveTab(2);
    bar_->SetActiveTab(4);
    EXPECT_EQ(bar_->ActiveTab(), 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"People", "Companies"}));
    // Tab 0 closes every header: they return to the bottom and the items leave the bar.
    bar_->SetActiveTab(0);
    EXPECT_EQ(HeaderTop(1), 234);
    EXPECT_EQ(bar_->ItemPanel(2, 1)->Parent(), nullptr);
}

TEST_F(NavigationBarTest, PicturesAndLabelsStayCentredWhenTheBarChangesWidth)
{
    bar_->SetActiveTab(2);
    bar_->SetWidth(150);
    // At width 150 the picture is re-centred at (150 - 40) / 2 = 55, and the labels follow their
    // own widths.
    EXPECT_EQ(bar_->ItemPicture(2, 1)->Left(), (150 - 40) / 2);
    EXPECT_EQ(bar_->ItemLabel(2, 2)->Left(), (150 - bar_->ItemLabel(2, 2)->Width()) / 2);
    EXPECT_EQ(bar_->ItemPanel(2, 1)->Width(), bar_->InnerBox()->ClientWidth());
}

TEST_F(NavigationBarTest, TheItemsKeepTheirStoredForms)
{
    TOutlookItems* items = bar_->GetItems();
    // GetCount(0) gives the number of headers. A header past the last has no items, an empty
    // caption, and no picture for its items.
    EXPECT_EQ(items->GetCount(0), 3);
    EXPECT_EQ(items->GetCount(1), 4);
    EXPECT_EQ(items->GetCount(3), 1);
    EXPECT_EQ(items->GetCount(4), 0);
    EXPECT_EQ(items->GetHeader(3), "Tools");
    EXPECT_EQ(items->GetHeader(4), "");
    EXPECT_EQ(items->GetItem(1, 4), "Year");
    EXPECT_EQ(items->GetItem(1, 5), "");
    EXPECT_EQ(items->GetImage(1, 5), nullptr);
    // Pictures in header and item order.
    ASSERT_NE(items->GetImage(2, 1), nullptr);
    // Header 2 item 1 is the fifth item and header 3 item 1 the seventh, so their centres hold
    // ItemColours[4] and ItemColours[6].
    EXPECT_EQ(items->GetImage(2, 1)->Canvas()->Pixel(16, 16), ItemColours[4]);
    EXPECT_EQ(items->GetImage(3, 1)->Canvas()->Pixel(16, 16), ItemColours[6]);

    // Feeding a fresh set the three stored strings gives back the same contents and pictures.
    // Diary's third item is the third picture, ItemColours[2].
    TOutlookItems copy(nullptr);
    copy.SetHeaders(items->Headers());
    copy.SetContents(items->Contents());
    copy.SetImages(items->Images());
    EXPECT_EQ(copy.Contents(), items->Contents());
    EXPECT_EQ(copy.GetItem(3, 1), "Notepad|Write a note|quickly");
    EXPECT_EQ(copy.GetImage(1, 3)->Canvas()->Pixel(16, 16), ItemColours[2]);

    // A caption equal to the next header's number starts that header; an earlier number is an item.
    copy.SetHeaders("A\r\nB\r\n");
    // Traced: "dropped" comes before any header and is lost, and the first "0" starts header A.
    // The second "0" is not the next number, so it is an item, as is "first", giving a count of 2.
    // "1" starts B, whose items are "3" and "last". "2" starts a third header, where "nowhere"
    // goes.
    copy.SetContents("dropped\r\n0\r\n0\r\nfirst\r\n1\r\n3\r\nlast\r\n2\r\nnowhere\r\n");
    EXPECT_EQ(copy.GetCount(1), 2);
    EXPECT_EQ(copy.GetItem(1, 1), "0");
    EXPECT_EQ(copy.GetItem(2, 1), "3");
    EXPECT_EQ(copy.GetItem(2, 2), "last");
    EXPECT_EQ(copy.GetCount(2), 2);  // "2" started a third header the bar does not have

    // A stream that is not an image list throws EInvalidGraphic.
    EXPECT_THROW(copy.SetImages("not a picture"), EInvalidGraphic);

    // A bar given another's items shows them.
    auto* other = new TOutlook(form_);
    other->SetParent(form_);
    // A second bar given the first bar's items builds its headers and stacks from them once
    // RebuildItems runs.
    other->SetItems(items);
    other->RebuildItems();
    EXPECT_EQ(other->HeaderCount(), 3);
    EXPECT_EQ(other->GetItems()->GetItem(2, 2), "Companies");
}

// The picture's faces come from the mouse entering, leaving and pressing.
class TTestFlatImage : public TFlatImage {
public:
    using TFlatImage::TFlatImage;
    using TFlatImage::MouseEnter;
    using TFlatImage::MouseLeave;
};

// The picture is drawn inside its 40-pixel bounds. Only the mouse state decides its edge.
TEST_F(NavigationBarTest, AnItemPictureIsRaisedUnderTheMouseAndSunkenWhilePressed)
{
    auto* picture = new TTestFlatImage(form_);
    picture->SetParent(form_);
    picture->SetBounds(200, 20, 40, 40);
    // A default TFlatImage is 105 wide, so the test sets its bounds itself.
    EXPECT_EQ(TFlatImage(nullptr).Width(), 105);
    TBitmap image;
    image.SetSize(32, 32);
    image.Canvas()->Brush()->SetColor(clRed);
    image.Canvas()->FillRect(Rect(0, 0, 32, 32));
    picture->Picture()->SetGraphic(&image);
    form_->SetColor(clTeal);
    EXPECT_EQ(FormTest::PixelAt(*picture, 20, 20), clRed);
    EXPECT_EQ(FormTest::PixelAt(*picture, 0, 20), clTeal);  // no edge at rest
    picture->MouseEnter();
    EXPECT_TRUE(picture->Hot());
    EXPECT_EQ(FormTest::PixelAt(*picture, 0, 20), ColorToRGB(cl3DLight));
    // A raised face is lit at the left and dark at x 38, and its edge ends there: x 39 still shows
    // the form.
    EXPECT_EQ(FormTest::PixelAt(*picture, 38, 20), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(FormTest::PixelAt(*picture, 39, 20), clTeal);
    FormTest::MouseDown(*picture, mbLeft, Point(20, 20));
    EXPECT_TRUE(picture->Pressed());
    // Pressed, the edge turns over: the left side goes dark.
    EXPECT_EQ(FormTest::PixelAt(*picture, 0, 20), ColorToRGB(cl3DDkShadow));
    FormTest::MouseUp(*picture, mbLeft, Point(20, 20));
    EXPECT_FALSE(picture->Pressed());
    FormTest::MouseDown(*picture, mbLeft, Point(20, 20));
    // Leaving while pressed clears both states, and the edge goes.
    picture->MouseLeave();
    EXPECT_FALSE(picture->Hot());
    EXPECT_FALSE(picture->Pressed());
    EXPECT_EQ(FormTest::PixelAt(*picture, 0, 20), clTeal);
}

TEST_F(NavigationBarTest, TheBarAsAModuleWindowShowsIt)
{
    bar_->SetActiveTab(1);
    // Saves the window with the four-item stack that scrolls, then with the short stack.
    FormTest::SavePicture(*form_, TestWorld::Path("NavigationBar.png"));
    bar_->SetActiveTab(2);
    FormTest::SavePicture(*form_, TestWorld::Path("NavigationBarShort.png"));
}

}  // namespace
