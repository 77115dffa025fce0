// The publisher SDK's listener interface, as the SDK declares it.
package com.pelagor.common;

public interface AndroidListener {
  void onCallbackAdToMoxel(int flag, int code, String errorMsg);
}
