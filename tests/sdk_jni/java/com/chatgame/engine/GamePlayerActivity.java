// Stand-in of the engine's Android player class: the game reads its current activity.
package com.chatgame.engine;

import android.app.Activity;

public final class GamePlayerActivity {
  public static Activity currentActivity = new Activity("main");

  private GamePlayerActivity() {}
}
