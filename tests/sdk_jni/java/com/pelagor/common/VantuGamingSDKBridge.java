// Stand-in of the publisher SDK's bridge class with every method the game calls: each
// call is recorded by StandInSdk; readiness and cloud configuration answer what the test set.
// Each getInstance hands out a new object, so a test can see the game release its handles.
package com.pelagor.common;

import android.app.Activity;
import com.chatgame.standin.StandInSdk;

public final class VantuGamingSDKBridge {
  private VantuGamingSDKBridge() {}

  public static VantuGamingSDKBridge getInstance() {
    StandInSdk.record("getInstance");
    VantuGamingSDKBridge bridge = new VantuGamingSDKBridge();
    StandInSdk.handOut(bridge);
    return bridge;
  }

  public static void setLogEnabled(boolean enabled) {
    StandInSdk.record("setLogEnabled", enabled);
  }

  public void setAndroidListener(AndroidListener listener) {
    StandInSdk.record("setAndroidListener", listener);
    StandInSdk.setListener(listener);
  }

  public void initSDK(Activity activity, String appId, String appKey) {
    StandInSdk.record("initSDK", activity, appId, appKey);
  }

  public void setSplashPlacementId(String placementId) {
    StandInSdk.record("setSplashPlacementId", placementId);
  }

  public void loadVideoAd(String placementId) {
    StandInSdk.record("loadVideoAd", placementId);
  }

  public void showVideo(String placementKey) {
    StandInSdk.record("showVideo", placementKey);
  }

  public boolean videoIsReady() {
    StandInSdk.record("videoIsReady");
    return StandInSdk.flag("videoIsReady");
  }

  public void loadInterstitialAd(String placementId) {
    StandInSdk.record("loadInterstitialAd", placementId);
  }

  public void showInterstitialAd(String placementKey) {
    StandInSdk.record("showInterstitialAd", placementKey);
  }

  public boolean interstitialIsReady() {
    StandInSdk.record("interstitialIsReady");
    return StandInSdk.flag("interstitialIsReady");
  }

  public boolean canShowInterstitial(String key) {
    StandInSdk.record("canShowInterstitial", key);
    return StandInSdk.flag("canShowInterstitial");
  }

  public void showPolicyPage() {
    StandInSdk.record("showPolicyPage");
  }

  public void closeSplashAd(boolean close) {
    StandInSdk.record("closeSplashAd", close);
  }

  public void onEnterGame() {
    StandInSdk.record("onEnterGame");
  }

  public void onEnterLaunchLoading() {
    StandInSdk.record("onEnterLaunchLoading");
  }

  public void onUserGuideStep(String step) {
    StandInSdk.record("onUserGuideStep", step);
  }

  public void setUserLevel(int level) {
    StandInSdk.record("setUserLevel", level);
  }

  public void startLevel(String level) {
    StandInSdk.record("startLevel", level);
  }

  public void finishLevel(String level) {
    StandInSdk.record("finishLevel", level);
  }

  public void failLevel(String level) {
    StandInSdk.record("failLevel", level);
  }

  public void event(String eventId) {
    StandInSdk.record("event", eventId);
  }

  public void eventMap(String eventId, String attributesJson) {
    StandInSdk.record("eventMap", eventId, attributesJson);
  }

  public String getCloudConfig(String key, String defaultValue) {
    StandInSdk.record("getCloudConfig", key, defaultValue);
    String answer = "getCloudConfig:" + key;
    return StandInSdk.hasAnswer(answer) ? StandInSdk.answer(answer) : defaultValue;
  }

  @Override
  public String toString() {
    return "VantuGamingSDKBridge";
  }
}
