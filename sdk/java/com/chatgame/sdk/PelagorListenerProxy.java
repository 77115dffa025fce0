// The game's listener on the publisher SDK. The SDK calls it on whatever thread it likes;
// the native side hands each ad result to the game's main thread. The handle names the
// game's listener in a native table (it is not a pointer) and is cleared when the bridge
// shuts down, so a late call is dropped on either side of the boundary.
package com.chatgame.sdk;

import com.pelagor.common.AndroidListener;

public final class PelagorListenerProxy implements AndroidListener {
  private volatile long nativeHandle;

  // Made by the native bridge only.
  private PelagorListenerProxy(long nativeHandle) {
    this.nativeHandle = nativeHandle;
  }

  @Override
  public void onCallbackAdToMoxel(int flag, int code, String errorMsg) {
    long handle = nativeHandle;
    if (handle != 0) nativeOnCallbackAdToMoxel(handle, flag, code, errorMsg);
  }

  // Called by the native bridge when it shuts down.
  private void clearNativeHandle() {
    nativeHandle = 0;
  }

  @Override
  public String toString() {
    return "PelagorListenerProxy";
  }

  private static native void nativeOnCallbackAdToMoxel(long nativeHandle, int flag, int code, String errorMsg);
}
