// The chat screen: bubbles (text and pictures), reply labels, the first-level hint, the
// intro and result timers, the typing dots, the wallpaper and the player's identity.
#include "tests/chat/chat_level_fixture.h"
#include "widgets/sounds.h"

namespace {

using chat_testing::ChatLevel;
using chat_testing::Graph;
using chatgame::GameBtnGroupType;

// A level that asks one question and then waits: the screen can be driven by hand.
constexpr const char* kWaiting = R"({"nodes":[
  {"id":"q","bubbleType":"带选项的消息","content":"在吗？","optA":"在的","a":["q2"]},
  {"id":"q2","bubbleType":"带选项的消息","content":"明天见？","optA":"好","a":["end"]},
  {"id":"end","bubbleType":"结算","gameResult":"成功"}]})";

// Leaves the level at its first question with the buttons up and no timed step due, so bubbles and
// labels added by hand are not mixed with the driver's. The helper returns void because the ASSERT
// macros need that; a failure in it ends the helper, not the calling test.
void StartWaiting(ChatLevel& chat) {
  chat.PlayMapLevel(Graph(kWaiting));
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
}

TEST(ChatScreen, APictureMessageShowsThePictureAtWidth550AndNoText) {
  ChatLevel chat;
  StartWaiting(chat);
  // The prefix "图片：" turns the text into a picture message, and what follows it is the name of the
  // picture to show.
  chatgame::MsgCellComponent* cell = chat.view()->InsertMsg(false, "图片：校门口的樱花树");
  ASSERT_NE(cell, nullptr);
  chat.game->Step();
  ASSERT_TRUE(cell->imageView->gameObject()->activeSelf());
  EXPECT_FALSE(cell->text->gameObject()->activeSelf());
  ASSERT_NE(cell->imageView->sprite(), nullptr);
  EXPECT_EQ(cell->imageView->sprite()->name(), "校门口的樱花树");
  EXPECT_FLOAT_EQ(cell->imageView->rectTransform()->rect().width, 550);
  // The picture is 800 by 600, so a width of 550 gives a height of 412.5.
  EXPECT_FLOAT_EQ(cell->imageView->rectTransform()->rect().height, 550.0f * 600 / 800);  // aspect kept
  EXPECT_FALSE(cell->missingPicture->activeSelf());
  EXPECT_EQ(cell->nameText->text(), "陆川");
  EXPECT_FALSE(cell->soundIcon->activeSelf());

  // A picture that is not there keeps its place as a framed mark, never a crash.
  chatgame::MsgCellComponent* missing = chat.view()->InsertMsg(false, "图片：没有这张图");
  ASSERT_NE(missing, nullptr);
  chat.game->StepSeconds(0.5);
  EXPECT_EQ(missing->imageView->sprite(), nullptr);
  EXPECT_TRUE(missing->missingPicture->activeSelf());
  // The missing picture keeps the full width, so the bubble still takes up its place in the list.
  EXPECT_FLOAT_EQ(missing->imageView->rectTransform()->rect().width, 550);
  chat.ui->Screenshot("chat_screen_pictures");
}

TEST(ChatScreen, AnEmptyMessageAddsNothingAndPlaysNothing) {
  ChatLevel chat;
  StartWaiting(chat);
  std::vector<std::string> sounds;
  // Subscribed only after the level is waiting, so the sounds of the opening question are not in
  // the list.
  int listener = chatgame::sounds::requested().Subscribe([&](const std::string& s) { sounds.push_back(s); });
  // The opening question already has its bubble, so the count is compared with this value and not
  // with zero.
  size_t before = chat.Cells().size();
  EXPECT_EQ(chat.view()->InsertMsg(true, ""), nullptr);
  EXPECT_EQ(chat.view()->InsertMsg(false, ""), nullptr);
  EXPECT_EQ(chat.Cells().size(), before);
  EXPECT_TRUE(sounds.empty());
  // A real message plays the matching blip.
  chat.view()->InsertMsg(true, "嗯");
  // The first argument tells the speaker: true is the player, with the sending sound, and false
  // the other side, with the receiving one. The list below checks the order too.
  chat.view()->InsertMsg(false, "好");
  EXPECT_EQ(sounds, (std::vector<std::string>{"发消息", "收信息"}));
  chatgame::sounds::requested().Unsubscribe(listener);
}

TEST(ChatScreen, BubblesSitOnTheirSpeakersSideAndWrapAtTheReadableWidth) {
  ChatLevel chat;
  StartWaiting(chat);
  auto* mine = chat.view()->InsertMsg(true, "好");
  auto* long_ = chat.view()->InsertMsg(false, "今天下班路上看到一只橘猫，它一直跟着我走了好远，最后还蹲在公交站陪我等车。");
  // The bubbles are laid out during a frame, so one is stepped before anything is measured. World
  // bounds are used below because the bubble, the avatar and the list have different parents.
  chat.game->Step();
  engine::Rect content = chat.view()->scrollRect->content()->worldBounds();
  engine::Rect myBubble = mine->bubble->rectTransform()->worldBounds();
  engine::Rect myAvatar = mine->avatarImage->rectTransform()->worldBounds();
  EXPECT_GT(myBubble.center().x, content.center().x);  // the player's side is the right
  // The avatar lies wholly to the right of the bubble, at the outer edge, and does not overlap it.
  EXPECT_GT(myAvatar.xMin(), myBubble.xMax());
  EXPECT_FALSE(mine->nameText->gameObject()->activeSelf());
  // The player's name is filled in although its label is hidden.
  EXPECT_EQ(mine->nameText->text(), "小满");
  engine::Rect npcBubble = long_->bubble->rectTransform()->worldBounds();
  EXPECT_LT(npcBubble.center().x, content.center().x);
  // Capped at 720 for the text (plus the tail), and wrapped over several lines.
  EXPECT_LE(long_->bubble->rectTransform()->rect().width, 720 + 16 + 0.5f);
  EXPECT_GE(long_->text->lineCount(), 2);
  EXPECT_TRUE(long_->text->fitsRect());
  EXPECT_LT(mine->bubble->rectTransform()->rect().width, 200);  // a short reply stays short
}

TEST(ChatScreen, ARepliesGroupSharesTheSizeItsLongestReplyFitsAndWrappedRepliesAreLeftAligned) {
  ChatLevel chat;
  StartWaiting(chat);
  const std::string longReply = "我真的很想和你一起去看那场演唱会，可是周六要加班";  // 24 characters
  // Two replies are put into the Default group by hand, where the driver would pick Row for that
  // count. This gives one label that fits at the largest size next to one that can't.
  chat.view()->SetBtnText(GameBtnGroupType::Default, {"好的", longReply});
  auto labels = chat.view()->activeBtnGroup()->GetComponentsInChildren<engine::Text>();
  ASSERT_GE(labels.size(), 2u);
  // Too long for 55: it may shrink to 43, and the short reply is set at its size too.
  EXPECT_EQ(labels[1]->text(), longReply);
  EXPECT_EQ(labels[1]->bestFitMinSize(), 43);
  // The size chosen for the long reply may be anything from 43 to 54. The short one would fit at
  // 55, so an equal size shows that the group shares the smaller one.
  int size = labels[1]->resolvedFontSize();
  EXPECT_GE(size, 43);
  EXPECT_LT(size, 55);
  EXPECT_EQ(labels[0]->resolvedFontSize(), size);
  EXPECT_TRUE(labels[1]->fitsRect());
  EXPECT_GE(labels[1]->lineCount(), 2);
  // Alignment follows wrapping: a reply on one line stays centred, while one over several lines is
  // set left so that its lines start together.
  EXPECT_EQ(labels[0]->alignment(), engine::Alignment::MiddleCenter);
  EXPECT_EQ(labels[1]->alignment(), engine::Alignment::MiddleLeft);
  chat.view()->ShowBtns(false);
  chat.game->StepSeconds(0.6);
  chat.ui->Screenshot("chat_screen_long_reply");

  // Replies that all fit alone at the largest size keep it.
  chat.view()->SetBtnText(GameBtnGroupType::Row, {"好的", "不要"});
  // The labels are fetched again because SetBtnText made another group the active one; the old
  // pointers belong to the Default group.
  labels = chat.view()->activeBtnGroup()->GetComponentsInChildren<engine::Text>();
  ASSERT_GE(labels.size(), 2u);
  // The Row layout's largest size is 66, against 55 in the Default one, and both short replies
  // reach it.
  EXPECT_EQ(labels[0]->resolvedFontSize(), 66);
  EXPECT_EQ(labels[1]->resolvedFontSize(), 66);
}

TEST(ChatScreen, FourPictureGuessesShareOneSize) {
  ChatLevel chat;
  StartWaiting(chat);
  // From one to five characters, so the labels would not all come out at the same size if each
  // were fitted alone.
  chat.view()->SetBtnText(GameBtnGroupType::Matrix, {"猫", "小狗", "一只小兔子", "长颈鹿宝宝"});
  auto labels = chat.view()->activeBtnGroup()->GetComponentsInChildren<engine::Text>();
  ASSERT_EQ(labels.size(), 4u);
  // Comparing each label with the first is enough to show that all four are equal.
  for (auto* label : labels) {
    EXPECT_EQ(label->resolvedFontSize(), labels[0]->resolvedFontSize()) << label->text();
    EXPECT_TRUE(label->fitsRect()) << label->text();
  }
  chat.view()->ShowBtns(false);
  chat.game->StepSeconds(0.6);
  chat.ui->Screenshot("chat_screen_four_guesses");
}

TEST(ChatScreen, TheFirstLevelHintShowsOnceWhenTheFirstButtonsHavePoppedIn) {
  ChatLevel chat;
  chat.PlayMapLevel(Graph(kWaiting));
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  EXPECT_FALSE(chat.Showing(chat.view()->guide));  // not before the pop-in ends
  // Half a second covers the pop-in that starts when the buttons become clickable; the hint waits
  // for its end.
  chat.game->StepSeconds(0.5);
  EXPECT_TRUE(chat.Showing(chat.view()->guide));
  EXPECT_TRUE(chat.Showing(chat.view()->blackMask));
  chat.ui->Screenshot("chat_screen_hint");
  ASSERT_TRUE(chat.TapReply(0));  // the mask leaves the reply bar tappable
  // Answering takes away the hint and its mask together.
  EXPECT_FALSE(chat.Showing(chat.view()->guide));
  EXPECT_FALSE(chat.Showing(chat.view()->blackMask));
  ASSERT_TRUE(chat.WaitForReplies());
  // Longer than the 0.5 s after which the hint was up the first time, so its absence at the second
  // question is not just a matter of waiting too briefly.
  chat.game->StepSeconds(0.6);
  EXPECT_FALSE(chat.Showing(chat.view()->guide));
}

TEST(ChatScreen, OtherLevelsShowNoHint) {
  ChatLevel chat([] { engine::Settings().SetInt("CurrentProgress", 2); });
  // Progress is 2 as well, which makes this the newest level. The hint therefore depends on the
  // level being the first, not on its being new.
  chat.PlayMapLevel(Graph(kWaiting), 2);
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  chat.game->StepSeconds(0.6);
  EXPECT_FALSE(chat.Showing(chat.view()->guide));
  EXPECT_FALSE(chat.view()->isGuideShowed());
}

TEST(ChatScreen, TheIntroCloses35SecondsAfterItShowsOrAtATapAndStartsTheChatOnce) {
  for (bool tap : {false, true}) {
    ChatLevel chat;
    // StartChat is not called here: closing the intro is what has to start the chat.
    chat.PlayMapLevel(Graph(kWaiting));
    ASSERT_TRUE(chat.Showing(chat.view()->introView));
    EXPECT_EQ(chat.view()->introText->text(), "第一关：久别重逢");
    if (tap) {
      ASSERT_TRUE(chat.ui->Tap("IntroView"));
      EXPECT_FALSE(chat.Showing(chat.view()->introView));
      // The tap must cancel the timed close. Left pending, it would fire at 3.5 s and start the
      // chat a second time.
      EXPECT_FALSE(chat.view()->hasPendingInvoke());
    } else {
      // A little over 3.5 s, to leave room for the frames around the mark.
      EXPECT_TRUE(chat.game->StepUntil([&] { return !chat.Showing(chat.view()->introView); }, 3.6));
    }
    chat.game->StepSeconds(4);  // past the 3.5 s mark either way
    // The graph stops at its first question, so one start gives exactly one bubble; a second start
    // would add another.
    EXPECT_EQ(chat.Cells().size(), 1u) << "tap " << tap;  // the chat started once
  }
}

TEST(ChatScreen, AResultPanelLeadsOnAfter35SecondsOrAtATapButOnlyOnce) {
  // The result node is itself marked as a failure, so the lose panel comes without any wrong
  // guess.
  const char* graph = R"({"nodes":[
    {"id":"n1","bubbleType":"消息","content":"拜拜","exit":["end"]},
    {"id":"end","bubbleType":"结算","gameResult":"失败","losingWord":"下次再聊"}]})";
  for (bool tap : {false, true}) {
    // Progress 4 makes level 1 an older level, so both ways of leaving the panel lead to the map
    // and not to the lose screen.
    ChatLevel chat([] { engine::Settings().SetInt("CurrentProgress", 4); });
    chat.PlayMapLevel(Graph(graph));
    chat.StartChat();
    ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(chat.view()->losePanel); }, 3));
    EXPECT_EQ(chat.view()->loseText->text(), "下次再聊");
    if (tap) {
      chat.ui->Screenshot("chat_screen_lose_panel");
      ASSERT_TRUE(chat.ui->Tap("LosePanel"));
      // The tap also drops the panel's own timer, so it can't lead on a second time.
      EXPECT_FALSE(chat.view()->hasPendingInvoke());
      EXPECT_TRUE(chat.game->Logged("failLevel"));
    } else {
      // Just short of the 3.5 s: the chat must still be on screen, and the change of scene is then
      // expected within the next second.
      chat.game->StepSeconds(3.4);
      EXPECT_EQ(chat.game->activeSceneIndex(), int(chatgame::SceneType::Game));
    }
    // An older level goes back to the map.
    EXPECT_TRUE(chat.game->StepUntil([&] { return chat.game->activeSceneIndex() == int(chatgame::SceneType::Main); }, 1));
  }
}

TEST(ChatScreen, TheTypingDotsStepEvery20Frames) {
  ChatLevel chat;
  StartWaiting(chat);
  // Turned on by hand, because the level is waiting for the player and nobody is typing.
  chat.view()->ShowTypingStr();
  std::vector<std::string> seen;
  // Any 80 frames in a row hold four multiples of 20, so at least four titles are collected: five
  // if watching starts between two steps.
  for (int i = 0; i < 80; ++i) {
    chat.game->Step();
    const std::string& title = chat.view()->titleText->text();
    if (seen.empty() || seen.back() != title) {
      seen.push_back(title);
      // The first title is merely the one showing when watching begins, so only later ones mark a
      // change that must fall on a multiple of 20.
      if (seen.size() > 1) {
        EXPECT_EQ(engine::Time::frameCount() % 20, 0);
      }
    }
  }
  ASSERT_GE(seen.size(), 4u);
  // The titles repeat with a period of three, so each must equal the one three places on. Writing
  // the bound as i + 3 keeps the unsigned arithmetic from going below zero on a short list.
  for (size_t i = 0; i + 3 < seen.size(); ++i) {
    // …, "输入中.", "输入中..", "输入中...", "输入中.", …
    EXPECT_EQ(seen[i], seen[i + 3]);
    EXPECT_NE(seen[i], seen[i + 1]);
  }
  for (auto& s : seen) EXPECT_TRUE(s == "输入中." || s == "输入中.." || s == "输入中...") << s;
  chat.view()->ShowNPCName();
  EXPECT_EQ(chat.view()->titleText->text(), "陆川");
}

struct WallpaperCase {
  int stored;  // -1: no key
  bool shown;
};

TEST(ChatScreen, TheChosenWallpaperIsBehindTheChat) {
  // The wallpaper stays hidden with no stored key, with 0, and with 99, a number that has no
  // picture. Only 3 shows one, the sprite "w3".
  for (auto c : {WallpaperCase{-1, false}, WallpaperCase{0, false}, WallpaperCase{3, true}, WallpaperCase{99, false}}) {
    ChatLevel chat([c] {
      // For -1 nothing is written, so the chat meets settings without the key and not a stored
      // negative number.
      if (c.stored >= 0) engine::Settings().SetInt("cw", c.stored);
    });
    chat.PlayMapLevel(Graph(kWaiting));
    EXPECT_EQ(chat.Showing(chat.view()->wallpaper->gameObject()), c.shown) << c.stored;
    if (c.shown) {
      EXPECT_EQ(chat.view()->wallpaper->sprite()->name(), "w3");
      chat.StartChat();
      chat.WaitForReplies();
      chat.view()->InsertMsg(true, "在的");
      chat.game->StepSeconds(0.6);
      chat.ui->Screenshot("chat_screen_wallpaper");
    }
  }
}

TEST(ChatScreen, ThePlayerIsTheChosenAvatarOrTheRecordsName) {
  for (bool chosen : {false, true}) {
    ChatLevel chat([chosen] {
      if (chosen) engine::Settings().SetInt("curAvatar", 3);
    });
    chat.PlayMapLevel(Graph(kWaiting));
    EXPECT_EQ(chat.view()->playerName(), "小满");
    ASSERT_NE(chat.view()->playerAvatar(), nullptr);
    // The choice changes only the picture: avatar 3 replaces the sprite named after the player,
    // while the name is "小满" in both passes.
    EXPECT_EQ(chat.view()->playerAvatar()->name(), chosen ? "3" : "小满");
  }
}

TEST(ChatScreen, FourGuessesShowAsAGrid) {
  ChatLevel chat;
  chat.PlayMapLevel(Graph(R"({"nodes":[
    {"id":"n1","bubbleType":"消息","content":"图片：小时候的兔子灯","exit":["q"]},
    {"id":"q","bubbleType":"猜图","content":"猜猜这是谁做的？","picOptionDatas":[{"desc":"爸爸"},{"desc":"妈妈","isRight":true},{"desc":"奶奶"},{"desc":"我自己"}]}]})"));
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  chat.game->StepSeconds(0.6);
  auto* group = chat.view()->activeBtnGroup();
  // The group's children are in reply order, so 0, 1 and 2 are A, B and C. The cast relies on them
  // being UI objects, whose transforms are RectTransforms.
  engine::Rect a = static_cast<engine::RectTransform*>(group->children()[0]->transform())->worldBounds();
  engine::Rect b = static_cast<engine::RectTransform*>(group->children()[1]->transform())->worldBounds();
  engine::Rect c = static_cast<engine::RectTransform*>(group->children()[2]->transform())->worldBounds();
  EXPECT_FLOAT_EQ(a.y, b.y);  // A and B share a row, C starts the next
  // The y axis points up, so a lower row has the smaller y.
  EXPECT_LT(c.y, a.y);
  EXPECT_FLOAT_EQ(c.x, a.x);
  chat.ui->Screenshot("chat_screen_matrix");
}

}  // namespace

namespace {

// A long chat scrolls under the finger, between the bubbles as well as on them.
TEST(ChatScreen, ALongChatScrollsWhenDragged) {
  // Level 2: no first-level hint dimming (and holding) the list.
  chat_testing::ChatLevel chat([] { engine::Settings().SetInt("CurrentProgress", 2); });
  chat.PlayMapLevel(chat_testing::Graph(kWaiting), 2);
  chat.StartChat();
  ASSERT_TRUE(chat.WaitForReplies());
  // Fourteen bubbles, taking turns between the two sides, make the list longer than its window;
  // without that there would be nothing to scroll.
  for (int i = 0; i < 14; ++i) chat.view()->InsertMsg(i % 2 == 0, "第" + std::to_string(i + 1) + "条消息，说点什么好呢？");
  chat.game->StepSeconds(0.6);
  engine::ScrollRect* list = chat.view()->scrollRect.get();
  // The position is 0 at the bottom of the list and 1 at the top, so a value near 0 means that the
  // list followed the new bubbles down.
  ASSERT_LT(list->verticalNormalizedPosition(), 0.02f);  // the newest bubble is in view
  engine::Vec2 middle = chat.ui->CenterOf("ChatList");
  // The content follows the finger: a drag 600 downwards brings the older messages in from above
  // and raises the position.
  chat.ui->DragAt(middle, {0, -600}, 12);  // pull the older messages down into view
  // Lets the list come to rest before its position is read, so the check is on where it stays and
  // not on a moment of the drag.
  chat.game->StepSeconds(1);
  EXPECT_GT(list->verticalNormalizedPosition(), 0.1f);
}

}  // namespace
