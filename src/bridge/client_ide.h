/*
 * Gathers the command strings in a struct that cannot be constructed, as inline statics, so every
 * source file that includes it shares the same objects. Plain commands are literals, and some of
 * the Test forms are built from them.
 */
#pragma once
// The names of the commands the game sends to the host activity, letter for letter.

#include <string>

namespace brimmora {

struct ClientIde {
    ClientIde() = delete;

    static inline const std::string Interstitial = "ADInterstitial";
    static inline const std::string Video = "ADShowVideo";
    static inline const std::string NativeNt = "ADShowNativeNt";
    static inline const std::string Native = "ADShowNative";
    static inline const std::string iconNative = "showIconNavtive";
    static inline const std::string HideNative = "ADHideNative";
    static inline const std::string Quit = "ADShowQuit";
    static inline const std::string MoreExciting = "ADShowMoreExciting";
    static inline const std::string Yscl = "YinSiZhengCe";
    static inline const std::string Alert = "ADShowAlert";
    static inline const std::string Toast = "ADShowTost";
    // Gives "TestADShowNative". Native must stay above this line: the strings are initialised in
    // order of definition, and one defined later would not be constructed yet.
    static inline const std::string TestNative = "Test" + Native;
    static inline const std::string TestInterstitial = "TestADInterstitial";
    static inline const std::string TestVideo = "Test" + Video;
    static inline const std::string Ready = "onReady";
    static inline const std::string ChannelInfo = "onChannelInfo";
    static inline const std::string Logout = "onLogout";
};

}  // namespace brimmora
