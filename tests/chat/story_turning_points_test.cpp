// Four shipped levels played to one of their endings in the real chat screen, through the
// replies a player would tap: the turning point (the message whose reply decides the level)
// and the result panel are saved as screenshots, and the panel shows that ending's text.
#include "tests/chat/chat_level_fixture.h"

namespace {

struct Turn {
  int level;                       // map level
  std::vector<std::string> picks;  // reply or choice labels, in order
  size_t turningPoint;             // index into picks: screenshot before tapping it
  bool success;
  std::string resultStart;         // the panel's text begins so
};

void Play(const Turn& t) {
  SCOPED_TRACE(testing::Message() << "level " << t.level);
  chat_testing::ChatLevel chat;
  testing_support::HarnessOptions options;
  options.startScene = int(chatgame::SceneType::Game);
  options.beforeBoot = [&] { chatgame::GameManager::Instance()->StarGameByLevel(t.level, false); };
  chat.Boot(std::move(options));
  chat.StartChat();
  const std::string name = "story_level" + std::to_string(t.level);
  for (size_t i = 0; i < t.picks.size(); ++i) {
    ASSERT_TRUE(chat.WaitForReplies(90)) << "no replies before pick " << i;
    std::vector<std::string> shown = chat.Replies();
    auto it = std::find(shown.begin(), shown.end(), t.picks[i]);
    ASSERT_NE(it, shown.end()) << "'" << t.picks[i] << "' is not offered";
    if (i == t.turningPoint) {
      chat.game->StepSeconds(0.6);
      chat.ui->Screenshot(name + "_turning_point");
    }
    ASSERT_TRUE(chat.TapReply(int(it - shown.begin())));
    chat.game->Step(2);
  }
  const engine::Ref<engine::GameObject>& panel = t.success ? chat.view()->successPanel : chat.view()->losePanel;
  ASSERT_TRUE(chat.game->StepUntil([&] { return chat.Showing(panel); }, 60));
  chat.game->StepSeconds(0.5);
  chat.ui->Screenshot(name + "_result");
  const std::string text = (t.success ? chat.view()->successText : chat.view()->loseText)->text();
  EXPECT_EQ(text.rfind(t.resultStart, 0), 0u) << text;
}

TEST(StoryTurningPoints, FourLevelsPlayToTheEndingTheirRepliesChoose) {
  const Turn turns[] = {
      // 1: the tease about his "表现" instead of a plain yes.
      {1, {"记得！借我橡皮从来不还的那个！", "是我！你怎么不叫我？", "嗯！下周一入职，今天来拿钥匙", "城东的梧桐里，一个老小区", "好呀，你请客！", "那要看你表现了"},
       5, true, "他回了个「好」"},
      // 12: hiding it from 朵朵 that it hurts.
      {15, {"你说吧，我不难过", "一个礼物盒", "别别别，先别冲动", "没事，反正我们也没什么", "我没装！"}, 4, false, "你假装什么都没发生"},
      // 13 (map 16): the honest answer, and 陆遥 grabbing the phone.
      {16, {"你今天是不是去商场了？", "朋友看见了，还有个女生……", "……嗯，我以为……", "加吧，我也想认识她", "……有一点"}, 2, true, "误会解开了"},
      // 21 (map 26): she speaks first under the cherry tree.
      {26, {"学校门口，樱花树下", "嗯，我有话想对你说", "不，这次我先说", "一封信", "……嗯", "先别告诉她！"}, 2, true, "你们把照片藏了一整天"},
  };
  for (const Turn& t : turns) Play(t);
}

}  // namespace
