<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>送信(&amp;S)</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - 会話</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>新着メッセージ ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>会話に名前を付けて保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>操作(&amp;A)</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>呼び出しを送信(&amp;N)</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>絵文字を挿入(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>常に手前に表示(&amp;N)</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>以前のメッセージを表示(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>呼び出しを送信</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>ここでメッセージを送信する権限がありません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>登録者 %Ln 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>メンバー %Ln 人</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln 人がオンライン</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>ボット</translation>
    </message>
    <message>
        <source>online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>最終オンライン: 最近</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>最終オンライン: 1 週間以内</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>最終オンライン: 1 か月以内</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>最終オンライン: かなり前</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>最終オンライン: たった今</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>最終オンライン: %n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>最終オンライン: %n 時間前</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>最終オンライン: 昨日 %1</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>最終オンライン: %1</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 さんが入力中です。</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>メッセージを送信できませんでした: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>呼び出しはそんなに頻繁に送信できません。</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>メッセージの削除</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>このメッセージはもう削除できません。</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>このメッセージを削除しますか?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>全員に対しても削除する</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>%1 さんに対しても削除する</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>全員に対して削除されます。</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>あなたに対してのみ削除されます。</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>%1 との会話</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>会話の保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキスト ファイル (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>会話を保存できませんでした。</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>呼び出しを送信しました。</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 さんから呼び出しがありました。</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(編集済み)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>最後のメッセージの受信: %2 %1</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>以前のメッセージを読み込んでいます...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 さんの発言:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>このファイルは動画ではないため、開きませんでした。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロードしています...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>オフライン</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>未読メッセージはありません</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>インスタント メッセージを送信(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>チャンネルから退出(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>グループから退出(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>会話を削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>ブロックを解除(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>ブロック(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>連絡先を削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>会話の削除</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>%1 との会話を削除しますか?
メッセージはお使いのすべてのデバイスから削除されます。</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>チャンネルからの退出</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>チャンネル %1 から退出しますか?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>グループからの退出</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>グループ %1 から退出しますか?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (オンライン)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>インスタント メッセージの送信</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>連絡先を選択してください:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック中</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>未読メッセージ 1 件</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>未読メッセージ %1 件</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>連絡先を読み込んでいます...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>連絡先や会話はまだありません。

[連絡先] メニューの [連絡先の追加...] で連絡先を追加するか、Telegram から誰かにメッセージを送りましょう。</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>サインインしています...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>サインアウトしています...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>電話番号を入力してチャットを始めましょう</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>電話番号 (例: +81 90 1234 5678)</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>サインイン状態(&amp;A):</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>オフライン表示</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>サインイン情報を保存する(&amp;R)</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>自動的にサインインする(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>サインイン(&amp;S)</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>QR コードでサインイン</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor の Web サイト</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>名前を変更できませんでした:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>連絡先の追加</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>追加する相手の電話番号を国番号から入力してください (例: +81 90 1234 5678)。</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>電話番号(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>名(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>姓(&amp;L):</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Telegram の連絡先に表示される名前です。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor は Telegram ネットワークにつながるインスタント メッセージング クライアントです。&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 Quillor 開発者. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Quillor について</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>サインイン(&amp;S)...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>サインアウト(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>マイ ステータス(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>オンライン(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>オフライン表示(&amp;A)</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>名前の変更(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>連絡先(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>連絡先の追加(&amp;A)...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>インスタント メッセージの送信(&amp;M)...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>アーカイブされたチャットを表示(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>常に手前に表示(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor の Web サイト(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>Quillor について(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt について(&amp;Q)</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>アーカイブされたチャットの表示</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>アーカイブされたチャットをパスワードで保護しますか? 表示するたびにパスワードの入力を求められます。</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>パスワードを設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>後で(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>今後は確認しない(&amp;D)</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>メッセージを削除(&amp;D)...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>オフライン表示</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>マイ ステータス:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>名前の変更...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1 さんが
サインインしました</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 さんの発言:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1 さんから
呼び出しです</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>デスクトップへのログイン時に Quillor を起動する(&amp;S)</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>ポップアップ通知</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>連絡先のサインイン時やメッセージ受信時にポップアップ通知を表示する(&amp;P)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>サウンドを再生する(&amp;O)</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>連絡先のサインイン時にサウンドを再生する(&amp;N)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>操作しない時間が(&amp;A)</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>分を超えたら「退席中」にする</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>アーカイブされたチャット</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>パスワードで保護(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>パスワードの変更(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>パスワードの解除(&amp;R)...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>パスワードで保護されています。</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>保護されていません。</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>パスワードの解除</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>アーカイブされたチャットの保護</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>アーカイブされたチャットを表示するたびに入力を求められます。</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>もう一度入力(&amp;R):</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>アーカイブされたチャットのパスワード:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>削除されたアカウント</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>ユーザー %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>その他の連絡先</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>グループ チャット</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>その他のチャット</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>アーカイブされたチャット</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>サインインできませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>連絡先を読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>連絡先を追加できませんでした:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 さんはその番号の Telegram アカウントを持っていません。</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>連絡先をブロックできませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>ブロックを解除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>チャンネルから退出できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>グループから退出できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>メッセージを削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>会話を削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>連絡先を削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[アンケート: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[写真]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[動画]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[スタンプ %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[ボイス メッセージ]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[ビデオ メッセージ]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[オーディオ]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[ファイル: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[位置情報]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[連絡先]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[通話]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[未対応のメッセージ]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>QR コードでサインイン</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>スマートフォンで Telegram を開き、[設定] → [デバイス] → [デスクトップ デバイスをリンク] でこのコードをスキャンしてください。</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Telegram のセッションを %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>サインインするには電話番号を入力してください。</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Telegram ライブラリを起動できませんでした:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>QR コードでのサインインを開始できませんでした:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>電話番号 %1 は Telegram で受け付けられませんでした:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>番号 %1 の Telegram アカウントはありません。まず公式の Telegram アプリで作成してください。</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram から、Quillor がまだ対応していないサインイン手順を求められました (%1)。</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Telegram のセッションが終了しました。</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>サインイン...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>ほかのデバイスの Telegram アプリにコードが送信されました。</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>%1 に SMS でコードが送信されました。</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>コードをお知らせするため、Telegram から %1 に電話がかかります。</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram からサインイン コードが送信されました。</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>コード:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>コードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>このアカウントでは 2 段階認証が有効です。パスワードを入力してください。</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>ヒント: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Quillor の外観を選択します。変更はすぐに適用されます。</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>システムの外観は、Quillor を次に開いたときに完全に元に戻ります。</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>テーマ フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>テーマをインストールするには、そのフォルダーをここにコピーします。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>Quillor を開く(&amp;Q)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>サインインしています...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>オフライン表示</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>退席中</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>オンライン</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>未読メッセージ 1 件</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>未読メッセージ %1 件</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>サインインしていません</translation>
    </message>
</context>
</TS>
