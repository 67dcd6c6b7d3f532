<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>傳送(&amp;S)</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - 對話</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>新訊息 ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>對話另存新檔(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>取消復原(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>動作(&amp;A)</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>傳送震動(&amp;N)</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>插入表情符號(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>最上層顯示(&amp;N)</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>顯示較早的訊息(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>選項(&amp;O)...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>表情符號</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>傳送震動</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>你沒有在這裡傳送訊息的權限。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln 位訂閱者</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln 位成員</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln 人在線上</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>機器人</translation>
    </message>
    <message>
        <source>online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>最近上線</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>一週內上線</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>一個月內上線</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>很久以前上線</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>剛剛上線</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>%n 分鐘前上線</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>%n 小時前上線</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>昨天 %1 上線</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>%1 上線</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 正在輸入訊息。</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>無法傳送訊息：%1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>不能這麼頻繁地傳送震動。</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>刪除訊息</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>此訊息已無法刪除。</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>要刪除此訊息嗎？</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>同時為所有人刪除</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>同時為 %1 刪除</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>將為所有人刪除。</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>僅為你刪除。</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>與 %1 的對話</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>儲存對話</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>無法儲存對話。</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>你傳送了震動。</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 傳送了震動給你。</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(已編輯)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>最後一則訊息接收於 %2 %1。</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>正在載入較早的訊息...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 說：</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>此檔案不是影片，因此沒有開啟。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>不在線上</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>沒有未讀訊息</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>傳送即時訊息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>退出頻道(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>退出群組(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>刪除對話(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>解除封鎖(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>封鎖(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>刪除連絡人(&amp;D)</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>刪除對話</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>要刪除與 %1 的對話嗎？
其中的訊息將在你的所有裝置上為你刪除。</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>退出頻道</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>要退出頻道 %1 嗎？</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>退出群組</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>要退出群組 %1 嗎？</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (線上)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>傳送即時訊息</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>選擇連絡人：</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已封鎖</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 則未讀訊息</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 則未讀訊息</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>正在載入連絡人...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>你還沒有連絡人或對話。

可以透過「連絡人」選單中的「新增連絡人...」新增連絡人，或從 Telegram 傳訊息給別人。</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>正在登出...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>輸入你的電話號碼，開始聊天</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>電話號碼，例如 +886 912 345 678</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>登入狀態(&amp;A)：</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>顯示為離線</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>記住我(&amp;R)</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>自動登入(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>登入(&amp;S)</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>使用 QR 碼登入</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor 網站</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>無法變更你的名稱：
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>新增連絡人</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>輸入要新增的人的電話號碼，包括國碼（例如 +886 912 345 678）。</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>電話號碼(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>名字(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>姓氏(&amp;L)：</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>變更我的名稱</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>這是你的 Telegram 連絡人看到的名稱。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor 是連線到 Telegram 網路的即時通訊用戶端。&lt;/p&gt;&lt;p&gt;版權所有 &amp;copy; 2024 Quillor 開發者。保留一切權利。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>關於 Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>登入(&amp;S)...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>登出(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>我的狀態(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>線上(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>顯示為離線(&amp;A)</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>變更我的名稱(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>連絡人(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>新增連絡人(&amp;A)...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>傳送即時訊息(&amp;M)...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>顯示已封存的聊天(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>最上層顯示(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>選項(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor 網站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>關於 Quillor(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>關於 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>顯示已封存的聊天</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>要用密碼保護已封存的聊天嗎？每次顯示它們時都會要求輸入密碼。</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>設定密碼(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>以後再說(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>不再詢問(&amp;D)</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全選(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>刪除訊息(&amp;D)...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>顯示為離線</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>我的狀態：</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>變更我的名稱...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
剛剛登入。</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 說：
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1
傳送了震動給你。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隱私權</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>登入桌面時啟動 Quillor(&amp;S)</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>快顯通知</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>連絡人登入或傳來訊息時顯示快顯通知(&amp;P)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>音效</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>播放音效(&amp;O)</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>連絡人登入時播放音效(&amp;N)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>閒置(&amp;A)</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>分鐘後顯示為「離開」</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>已封存的聊天</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>用密碼保護(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>變更密碼(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>移除密碼(&amp;R)...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>已用密碼保護。</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>未保護。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>移除密碼</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>保護已封存的聊天</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>每次顯示已封存的聊天時都會要求輸入密碼。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密碼(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>再次輸入(&amp;R)：</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>已封存聊天的密碼：</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>密碼不正確。</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>已刪除的帳號</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>使用者 %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡人</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>其他連絡人</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>其他聊天</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>已封存的聊天</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>無法登入：
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>無法載入你的連絡人：
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>無法新增連絡人：
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 沒有使用該號碼的 Telegram 帳號。</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>無法封鎖連絡人：
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>無法解除封鎖連絡人：
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>無法退出頻道：
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>無法退出群組：
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>無法刪除訊息：
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>無法刪除對話：
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>無法刪除連絡人：
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[投票：%1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[相片]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[影片]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[貼圖 %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[語音訊息]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[影片訊息]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[音訊]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[檔案：%1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[位置]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[連絡人]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[通話]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[不支援的訊息]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>使用 QR 碼登入</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>在手機上開啟 Telegram，前往 設定 → 裝置 → 連結桌面裝置，然後掃描此 QR 碼。</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>無法將 Telegram 工作階段儲存到 %1。</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>輸入你的電話號碼以登入。</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>無法啟動 Telegram 程式庫：
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>無法開始 QR 碼登入：
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram 不接受電話號碼 %1：
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>號碼 %1 沒有 Telegram 帳號。請先用官方 Telegram 應用程式建立帳號。</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram 要求進行 Quillor 尚不支援的登入步驟（%1）。</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>你的 Telegram 工作階段已關閉。</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>登入...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram 已將驗證碼傳送到你其他裝置上的 Telegram 應用程式。</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram 已透過簡訊將驗證碼傳送到 %1。</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram 正在撥打 %1 告訴你驗證碼。</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram 已傳送登入驗證碼給你。</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>驗證碼：</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>驗證碼不正確，請再試一次。</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>你的帳號已啟用兩步驟驗證。請輸入密碼。</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>密碼不正確，請再試一次。</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>選擇 Quillor 的外觀。變更會立即套用。</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>再次開啟 Quillor 時將完全恢復系統外觀。</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>開啟佈景主題資料夾(&amp;O)</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>將佈景主題的資料夾複製到這裡即可安裝。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>開啟 Quillor(&amp;Q)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登入...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>顯示為離線</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 則未讀訊息</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 則未讀訊息</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>未登入</translation>
    </message>
</context>
</TS>
