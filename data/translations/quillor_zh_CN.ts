<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>发送(&amp;S)</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - 对话</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>新消息 ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>对话另存为(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>发送窗口抖动(&amp;N)</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>插入表情(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>总在最前(&amp;N)</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>显示更早的消息(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>发送窗口抖动</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>你没有在此发送消息的权限。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>%Ln 位订阅者</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>%Ln 位成员</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln 人在线</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>机器人</translation>
    </message>
    <message>
        <source>online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>最近上线</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>一周内上线</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>一个月内上线</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>很久以前上线</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>刚刚上线</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>%n 分钟前上线</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>%n 小时前上线</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>昨天 %1 上线</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>%1 上线</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 正在输入消息。</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>无法发送消息：%1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>不能这么频繁地发送窗口抖动。</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>删除消息</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>此消息已无法删除。</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>要删除此消息吗？</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>同时为所有人删除</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>同时为 %1 删除</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>将为所有人删除。</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>仅为你删除。</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>与 %1 的对话</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>保存对话</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>无法保存对话。</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>你发送了一个窗口抖动。</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 向你发送了一个窗口抖动。</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(已编辑)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>最后一条消息接收于 %2 %1。</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>正在加载更早的消息...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 说：</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>此文件不是视频，因此没有打开。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>不在线</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>没有未读消息</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>发送即时消息(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>退出频道(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>退出群组(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>删除对话(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>取消屏蔽(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>屏蔽(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>删除联系人(&amp;D)</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>删除对话</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>要删除与 %1 的对话吗？
其中的消息将在你的所有设备上为你删除。</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>退出频道</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>要退出频道 %1 吗？</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>退出群组</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>要退出群组 %1 吗？</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (在线)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>发送即时消息</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>选择联系人：</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已屏蔽</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 条未读消息</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 条未读消息</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>正在加载联系人...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>你还没有联系人或对话。

可以通过“联系人”菜单中的“添加联系人...”添加联系人，或从 Telegram 给别人发消息。</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>正在注销...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>输入你的手机号码，开始聊天</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>手机号码，如 +86 138 0013 8000</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>登录状态(&amp;A)：</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>隐身</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>记住我(&amp;R)</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>自动登录(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>登录(&amp;S)</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>使用二维码登录</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor 网站</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>无法更改你的名字：
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>添加联系人</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>输入要添加的人的手机号码，包括国家代码（例如 +86 138 0013 8000）。</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>手机号码(&amp;P)：</translation>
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
        <translation>更改我的名字</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>这是你的 Telegram 联系人看到的名字。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor 是连接到 Telegram 网络的即时通讯客户端。&lt;/p&gt;&lt;p&gt;版权所有 &amp;copy; 2024 Quillor 开发者。保留所有权利。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>关于 Quillor</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>登录(&amp;S)...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>注销(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>我的状态(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>在线(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>隐身(&amp;A)</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>更改我的名字(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>联系人(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>添加联系人(&amp;A)...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>发送即时消息(&amp;M)...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>显示已归档的聊天(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>总在最前(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor 网站(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>关于 Quillor(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>关于 Qt(&amp;Q)</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>显示已归档的聊天</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>要用密码保护已归档的聊天吗？每次显示它们时都会要求输入密码。</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>设置密码(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>以后再说(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>不再询问(&amp;D)</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>删除消息(&amp;D)...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>隐身</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>我的状态：</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>更改我的名字...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1
刚刚登录。</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 说：
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1 向你
发送了窗口抖动。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>登录桌面时启动 Quillor(&amp;S)</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>弹出通知</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>联系人登录或发来消息时显示弹出通知(&amp;P)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>播放声音(&amp;O)</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>联系人登录时播放声音(&amp;N)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>无操作(&amp;A)</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>分钟后显示为“离开”</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>已归档的聊天</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>用密码保护(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>更改密码(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>移除密码(&amp;R)...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>已用密码保护。</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>未保护。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>移除密码</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>保护已归档的聊天</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>每次显示已归档的聊天时都会要求输入密码。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>再次输入(&amp;R)：</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>已归档聊天的密码：</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>密码不正确。</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>已删除的账号</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>用户 %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>其他联系人</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>群组</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>其他聊天</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>已归档的聊天</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>无法登录：
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>无法加载你的联系人：
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>无法添加联系人：
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 没有使用该号码的 Telegram 账号。</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>无法屏蔽联系人：
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>无法取消屏蔽联系人：
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>无法退出频道：
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>无法退出群组：
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>无法删除消息：
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>无法删除对话：
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>无法删除联系人：
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[投票：%1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[照片]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[视频]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[贴纸 %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[语音消息]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[视频消息]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[音频]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[文件：%1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[位置]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[联系人]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[通话]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[不支持的消息]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>使用二维码登录</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>在手机上打开 Telegram，进入 设置 → 设备 → 关联桌面设备，然后扫描此二维码。</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>无法将 Telegram 会话保存到 %1。</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>输入你的手机号码以登录。</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>无法启动 Telegram 库：
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>无法开始二维码登录：
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram 不接受手机号码 %1：
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>号码 %1 没有 Telegram 账号。请先用官方 Telegram 应用创建账号。</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram 要求进行 Quillor 尚不支持的登录步骤（%1）。</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>你的 Telegram 会话已关闭。</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>登录...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram 已将验证码发送到你其他设备上的 Telegram 应用。</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram 已通过短信将验证码发送到 %1。</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram 正在拨打 %1 告诉你验证码。</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram 已向你发送登录验证码。</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>验证码：</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>验证码不正确，请重试。</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>你的账号启用了两步验证。请输入密码。</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>密码不正确，请重试。</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>选择 Quillor 的外观。更改会立即生效。</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>再次打开 Quillor 时将完全恢复系统外观。</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>打开主题文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>将主题的文件夹复制到这里即可安装。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>打开 Quillor(&amp;Q)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>隐身</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>离开</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>1 条未读消息</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>%1 条未读消息</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>未登录</translation>
    </message>
</context>
</TS>
