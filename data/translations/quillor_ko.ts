<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ChatWindow</name>
    <message>
        <source>&amp;Send</source>
        <translation>보내기(&amp;S)</translation>
    </message>
    <message>
        <source>%1 - Conversation</source>
        <translation>%1 - 대화</translation>
    </message>
    <message>
        <source>New messages ↓</source>
        <translation>새 메시지 ↓</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save Conversation As...</source>
        <translation>대화를 다른 이름으로 저장(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Actions</source>
        <translation>작업(&amp;A)</translation>
    </message>
    <message>
        <source>Send a &amp;Nudge</source>
        <translation>진동 보내기(&amp;N)</translation>
    </message>
    <message>
        <source>Insert an &amp;Emoticon...</source>
        <translation>이모티콘 넣기(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>항상 위에 표시(&amp;N)</translation>
    </message>
    <message>
        <source>Show &amp;Earlier Messages</source>
        <translation>이전 메시지 보기(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>Emoticons</source>
        <translation>이모티콘</translation>
    </message>
    <message>
        <source>Send a nudge</source>
        <translation>진동 보내기</translation>
    </message>
    <message>
        <source>You don&apos;t have permission to send messages here.</source>
        <translation>여기에 메시지를 보낼 권한이 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln subscriber(s)</source>
        <translation>
            <numerusform>구독자 %Ln명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln member(s)</source>
        <translation>
            <numerusform>멤버 %Ln명</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln online</source>
        <translation>
            <numerusform>%Ln명 온라인</numerusform>
        </translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>bot</source>
        <translation>봇</translation>
    </message>
    <message>
        <source>online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>last seen recently</source>
        <translation>최근 접속</translation>
    </message>
    <message>
        <source>last seen within a week</source>
        <translation>일주일 이내 접속</translation>
    </message>
    <message>
        <source>last seen within a month</source>
        <translation>한 달 이내 접속</translation>
    </message>
    <message>
        <source>last seen a long time ago</source>
        <translation>오래전 접속</translation>
    </message>
    <message>
        <source>last seen just now</source>
        <translation>방금 접속</translation>
    </message>
    <message numerus="yes">
        <source>last seen %n minute(s) ago</source>
        <translation>
            <numerusform>%n분 전 접속</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>last seen %n hour(s) ago</source>
        <translation>
            <numerusform>%n시간 전 접속</numerusform>
        </translation>
    </message>
    <message>
        <source>last seen yesterday at %1</source>
        <translation>어제 %1 접속</translation>
    </message>
    <message>
        <source>last seen on %1</source>
        <translation>%1 접속</translation>
    </message>
    <message>
        <source>%1 is typing a message.</source>
        <translation>%1 님이 메시지를 입력하고 있습니다.</translation>
    </message>
    <message>
        <source>The message could not be sent: %1</source>
        <translation>메시지를 보낼 수 없습니다: %1</translation>
    </message>
    <message>
        <source>You can&apos;t send nudges so often.</source>
        <translation>진동은 그렇게 자주 보낼 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete message</source>
        <translation>메시지 삭제</translation>
    </message>
    <message>
        <source>This message can no longer be deleted.</source>
        <translation>이 메시지는 더 이상 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete this message?</source>
        <translation>이 메시지를 삭제할까요?</translation>
    </message>
    <message>
        <source>Also delete for everyone</source>
        <translation>모두에게서 삭제</translation>
    </message>
    <message>
        <source>Also delete for %1</source>
        <translation>%1 님에게서도 삭제</translation>
    </message>
    <message>
        <source>It will be deleted for everyone.</source>
        <translation>모두에게서 삭제됩니다.</translation>
    </message>
    <message>
        <source>It will only be deleted for you.</source>
        <translation>나에게서만 삭제됩니다.</translation>
    </message>
    <message>
        <source>Conversation with %1</source>
        <translation>%1 님과의 대화</translation>
    </message>
    <message>
        <source>Save Conversation</source>
        <translation>대화 저장</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>The conversation could not be saved.</source>
        <translation>대화를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>You have sent a nudge.</source>
        <translation>진동을 보냈습니다.</translation>
    </message>
    <message>
        <source>%1 has sent you a nudge.</source>
        <translation>%1 님이 진동을 보냈습니다.</translation>
    </message>
    <message>
        <source>(edited)</source>
        <translation>(수정됨)</translation>
    </message>
    <message>
        <source>Last message received at %1 on %2.</source>
        <translation>마지막 메시지 받은 시각: %2 %1</translation>
    </message>
    <message>
        <source>Loading earlier messages...</source>
        <translation>이전 메시지를 불러오는 중...</translation>
    </message>
    <message>
        <source>%1 says:</source>
        <translation>%1 님의 말:</translation>
    </message>
    <message>
        <source>This file is not a video, so it was not opened.</source>
        <translation>이 파일은 동영상이 아니어서 열지 않았습니다.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>다운로드하는 중...</translation>
    </message>
</context>
<context>
    <name>ContactList</name>
    <message>
        <source>Not Online</source>
        <translation>오프라인</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>No unread messages</source>
        <translation>읽지 않은 메시지 없음</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message</source>
        <translation>인스턴트 메시지 보내기(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Leave channel</source>
        <translation>채널 나가기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Leave group</source>
        <translation>그룹 나가기(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Delete conversation</source>
        <translation>대화 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Unblock</source>
        <translation>차단 해제(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Block</source>
        <translation>차단(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Delete contact</source>
        <translation>연락처 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete conversation</source>
        <translation>대화 삭제</translation>
    </message>
    <message>
        <source>Delete the conversation with %1?
Its messages will be deleted for you on all your devices.</source>
        <translation>%1 님과의 대화를 삭제할까요?
대화의 메시지가 내 모든 기기에서 삭제됩니다.</translation>
    </message>
    <message>
        <source>Leave channel</source>
        <translation>채널 나가기</translation>
    </message>
    <message>
        <source>Leave the channel %1?</source>
        <translation>%1 채널에서 나갈까요?</translation>
    </message>
    <message>
        <source>Leave group</source>
        <translation>그룹 나가기</translation>
    </message>
    <message>
        <source>Leave the group %1?</source>
        <translation>%1 그룹에서 나갈까요?</translation>
    </message>
    <message>
        <source>%1 (Online)</source>
        <translation>%1 (온라인)</translation>
    </message>
    <message>
        <source>Send an Instant Message</source>
        <translation>인스턴트 메시지 보내기</translation>
    </message>
    <message>
        <source>Choose the contact:</source>
        <translation>연락처 선택:</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>차단됨</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>읽지 않은 메시지 1개</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>읽지 않은 메시지 %1개</translation>
    </message>
    <message>
        <source>Loading contacts...</source>
        <translation>연락처를 불러오는 중...</translation>
    </message>
    <message>
        <source>You have no contacts or conversations yet.

Add a contact with Add a Contact... in the Contacts menu, or write to someone from Telegram.</source>
        <translation>아직 연락처나 대화가 없습니다.

[연락처] 메뉴의 [연락처 추가...]로 연락처를 추가하거나 Telegram에서 다른 사람에게 메시지를 보내 보세요.</translation>
    </message>
</context>
<context>
    <name>LoginView</name>
    <message>
        <source>Signing In...</source>
        <translation>로그인하는 중...</translation>
    </message>
    <message>
        <source>Signing Out...</source>
        <translation>로그아웃하는 중...</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Enter your phone number to start chatting</source>
        <translation>전화번호를 입력하고 대화를 시작하세요</translation>
    </message>
    <message>
        <source>Phone number, e.g. +34 600 123 456</source>
        <translation>전화번호 (예: +82 10 1234 5678)</translation>
    </message>
    <message>
        <source>Sign in &amp;as:</source>
        <translation>로그인 상태(&amp;A):</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>오프라인으로 표시</translation>
    </message>
    <message>
        <source>&amp;Remember me</source>
        <translation>로그인 정보 기억(&amp;R)</translation>
    </message>
    <message>
        <source>Sign me in a&amp;utomatically</source>
        <translation>자동으로 로그인(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sign In</source>
        <translation>로그인(&amp;S)</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>QR 코드로 로그인</translation>
    </message>
    <message>
        <source>Quillor website</source>
        <translation>Quillor 웹사이트</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>Your name could not be changed:
%1</source>
        <translation>이름을 바꿀 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Add a Contact</source>
        <translation>연락처 추가</translation>
    </message>
    <message>
        <source>Enter the phone number of the person you want to add, with the country code (for example +34 600 123 456).</source>
        <translation>추가할 사람의 전화번호를 국가 번호와 함께 입력하세요 (예: +82 10 1234 5678).</translation>
    </message>
    <message>
        <source>&amp;Phone number:</source>
        <translation>전화번호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <translation>이름(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <translation>성(&amp;L):</translation>
    </message>
    <message>
        <source>Change My Name</source>
        <translation>내 이름 바꾸기</translation>
    </message>
    <message>
        <source>This is the name your Telegram contacts see.</source>
        <translation>Telegram 연락처에 보이는 이름입니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor is an instant-messaging client connected to the Telegram network.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 the Quillor developers. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillor %1&lt;/h3&gt;&lt;p&gt;Quillor는 Telegram 네트워크에 연결되는 인스턴트 메신저입니다.&lt;/p&gt;&lt;p&gt;Copyright &amp;copy; 2024 Quillor 개발자. All rights reserved.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Quillor</source>
        <translation>Quillor 정보</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Sign In...</source>
        <translation>로그인(&amp;S)...</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>로그아웃(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;My Status</source>
        <translation>내 상태(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Online</source>
        <translation>온라인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Appear Offline</source>
        <translation>오프라인으로 표시(&amp;A)</translation>
    </message>
    <message>
        <source>Change My &amp;Name...</source>
        <translation>내 이름 바꾸기(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>연락처(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Add a Contact...</source>
        <translation>연락처 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>Send an Instant &amp;Message...</source>
        <translation>인스턴트 메시지 보내기(&amp;M)...</translation>
    </message>
    <message>
        <source>Show A&amp;rchived Chats</source>
        <translation>보관된 채팅 표시(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>Always o&amp;n Top</source>
        <translation>항상 위에 표시(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Quillor &amp;Website</source>
        <translation>Quillor 웹사이트(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;About Quillor</source>
        <translation>Quillor 정보(&amp;A)</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Qt 정보(&amp;Q)</translation>
    </message>
    <message>
        <source>Show archived chats</source>
        <translation>보관된 채팅 표시</translation>
    </message>
    <message>
        <source>Do you want to protect the archived chats with a password? It will be asked every time you want to show them.</source>
        <translation>보관된 채팅을 암호로 보호할까요? 표시할 때마다 암호를 묻습니다.</translation>
    </message>
    <message>
        <source>&amp;Set a Password...</source>
        <translation>암호 설정(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>나중에(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>다시 묻지 않기(&amp;D)</translation>
    </message>
</context>
<context>
    <name>MessageView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete Message...</source>
        <translation>메시지 삭제(&amp;D)...</translation>
    </message>
</context>
<context>
    <name>MyStatus</name>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>오프라인으로 표시</translation>
    </message>
    <message>
        <source>My Status:</source>
        <translation>내 상태:</translation>
    </message>
    <message>
        <source>Change My Name...</source>
        <translation>내 이름 바꾸기...</translation>
    </message>
</context>
<context>
    <name>Notification</name>
    <message>
        <source>%1
has just signed in.</source>
        <translation>%1 님이
방금 로그인했습니다.</translation>
    </message>
    <message>
        <source>%1 says:
%2</source>
        <translation>%1 님의 말:
%2</translation>
    </message>
    <message>
        <source>%1
has sent you a nudge.</source>
        <translation>%1 님이
진동을 보냈습니다.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인 정보</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>&amp;Start Quillor when I log in to the desktop</source>
        <translation>데스크톱에 로그인할 때 Quillor 시작(&amp;S)</translation>
    </message>
    <message>
        <source>Pop-up alerts</source>
        <translation>팝업 알림</translation>
    </message>
    <message>
        <source>Show &amp;pop-up alerts when contacts sign in or send a message</source>
        <translation>연락처가 로그인하거나 메시지를 보내면 팝업 알림 표시(&amp;P)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Play s&amp;ounds</source>
        <translation>소리 재생(&amp;O)</translation>
    </message>
    <message>
        <source>Play a sound when a contact sig&amp;ns in</source>
        <translation>연락처가 로그인하면 소리 재생(&amp;N)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Show me as &quot;&amp;Away&quot; after</source>
        <translation>다음 시간 동안 입력이 없으면(&amp;A)</translation>
    </message>
    <message>
        <source>minutes of inactivity</source>
        <translation>분 후 &quot;자리 비움&quot;으로 표시</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>보관된 채팅</translation>
    </message>
    <message>
        <source>Protect with a Pass&amp;word...</source>
        <translation>암호로 보호(&amp;W)...</translation>
    </message>
    <message>
        <source>&amp;Change Password...</source>
        <translation>암호 변경(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Remove Password...</source>
        <translation>암호 제거(&amp;R)...</translation>
    </message>
    <message>
        <source>Protected with a password.</source>
        <translation>암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>Not protected.</source>
        <translation>보호되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Remove password</source>
        <translation>암호 제거</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Protect archived chats</source>
        <translation>보관된 채팅 보호</translation>
    </message>
    <message>
        <source>It will be asked every time you want to show the archived chats.</source>
        <translation>보관된 채팅을 표시할 때마다 암호를 묻습니다.</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>암호(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Repeat it:</source>
        <translation>암호 확인(&amp;R):</translation>
    </message>
    <message>
        <source>Password for the archived chats:</source>
        <translation>보관된 채팅의 암호:</translation>
    </message>
    <message>
        <source>The password is not correct.</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
</context>
<context>
    <name>TelegramConnection</name>
    <message>
        <source>Deleted account</source>
        <translation>삭제된 계정</translation>
    </message>
    <message>
        <source>User %1</source>
        <translation>사용자 %1</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Other contacts</source>
        <translation>기타 연락처</translation>
    </message>
    <message>
        <source>Group chats</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Other chats</source>
        <translation>기타 채팅</translation>
    </message>
    <message>
        <source>Archived chats</source>
        <translation>보관된 채팅</translation>
    </message>
    <message>
        <source>Could not sign in:
%1</source>
        <translation>로그인할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not load your contacts:
%1</source>
        <translation>연락처를 불러올 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not add the contact:
%1</source>
        <translation>연락처를 추가할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>%1 does not have a Telegram account with that number.</source>
        <translation>%1 님은 그 번호로 된 Telegram 계정이 없습니다.</translation>
    </message>
    <message>
        <source>Could not block the contact:
%1</source>
        <translation>연락처를 차단할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not unblock the contact:
%1</source>
        <translation>연락처 차단을 해제할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not leave the channel:
%1</source>
        <translation>채널에서 나갈 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not leave the group:
%1</source>
        <translation>그룹에서 나갈 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not delete the message:
%1</source>
        <translation>메시지를 삭제할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not delete the conversation:
%1</source>
        <translation>대화를 삭제할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not delete the contact:
%1</source>
        <translation>연락처를 삭제할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>[Poll: %1]</source>
        <translation>[투표: %1]</translation>
    </message>
    <message>
        <source>[Photo]</source>
        <translation>[사진]</translation>
    </message>
    <message>
        <source>[Video]</source>
        <translation>[동영상]</translation>
    </message>
    <message>
        <source>[GIF]</source>
        <translation>[GIF]</translation>
    </message>
    <message>
        <source>[Sticker %1]</source>
        <translation>[스티커 %1]</translation>
    </message>
    <message>
        <source>[Voice message]</source>
        <translation>[음성 메시지]</translation>
    </message>
    <message>
        <source>[Video message]</source>
        <translation>[동영상 메시지]</translation>
    </message>
    <message>
        <source>[Audio]</source>
        <translation>[오디오]</translation>
    </message>
    <message>
        <source>[File: %1]</source>
        <translation>[파일: %1]</translation>
    </message>
    <message>
        <source>[Location]</source>
        <translation>[위치]</translation>
    </message>
    <message>
        <source>[Contact]</source>
        <translation>[연락처]</translation>
    </message>
    <message>
        <source>[Call]</source>
        <translation>[통화]</translation>
    </message>
    <message>
        <source>[Message not supported]</source>
        <translation>[지원되지 않는 메시지]</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>익명</translation>
    </message>
    <message>
        <source>Sign in with a QR code</source>
        <translation>QR 코드로 로그인</translation>
    </message>
    <message>
        <source>Open Telegram on your phone, go to Settings → Devices → Link Desktop Device and scan this code.</source>
        <translation>휴대폰에서 Telegram을 열고 설정 → 기기 → 데스크톱 기기 연결로 가서 이 코드를 스캔하세요.</translation>
    </message>
    <message>
        <source>Could not save the Telegram session in %1.</source>
        <translation>Telegram 세션을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Enter your phone number to sign in.</source>
        <translation>로그인하려면 전화번호를 입력하세요.</translation>
    </message>
    <message>
        <source>Could not start the Telegram library:
%1</source>
        <translation>Telegram 라이브러리를 시작할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not start the QR code sign-in:
%1</source>
        <translation>QR 코드 로그인을 시작할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Telegram did not accept the phone number %1:
%2</source>
        <translation>Telegram이 전화번호 %1을(를) 받아들이지 않았습니다:
%2</translation>
    </message>
    <message>
        <source>The number %1 does not have a Telegram account. Create it first with the official Telegram app.</source>
        <translation>%1 번호로 된 Telegram 계정이 없습니다. 먼저 공식 Telegram 앱에서 계정을 만드세요.</translation>
    </message>
    <message>
        <source>Telegram asks for a sign-in step that quillor does not support yet (%1).</source>
        <translation>Telegram이 Quillor에서 아직 지원하지 않는 로그인 단계를 요구합니다 (%1).</translation>
    </message>
    <message>
        <source>Your Telegram session has been closed.</source>
        <translation>Telegram 세션이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Sign in...</source>
        <translation>로그인...</translation>
    </message>
    <message>
        <source>Telegram has sent a code to the Telegram app on your other devices.</source>
        <translation>Telegram이 다른 기기의 Telegram 앱으로 코드를 보냈습니다.</translation>
    </message>
    <message>
        <source>Telegram has sent a code by SMS to %1.</source>
        <translation>Telegram이 %1(으)로 SMS 코드를 보냈습니다.</translation>
    </message>
    <message>
        <source>Telegram is calling %1 to tell you the code.</source>
        <translation>Telegram이 코드를 알려 드리려고 %1(으)로 전화하고 있습니다.</translation>
    </message>
    <message>
        <source>Telegram has sent you a sign-in code.</source>
        <translation>Telegram이 로그인 코드를 보냈습니다.</translation>
    </message>
    <message>
        <source>Code:</source>
        <translation>코드:</translation>
    </message>
    <message>
        <source>The code is not correct. Try again.</source>
        <translation>코드가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Your account has two-step verification. Enter your password.</source>
        <translation>계정에 2단계 인증이 설정되어 있습니다. 암호를 입력하세요.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>힌트: %1</translation>
    </message>
    <message>
        <source>The password is not correct. Try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Choose how Quillor looks. The change is applied right away.</source>
        <translation>Quillor의 모양을 고르세요. 바로 적용됩니다.</translation>
    </message>
    <message>
        <source>The system look is fully restored when Quillor is opened again.</source>
        <translation>Quillor를 다시 열면 시스템 모양이 완전히 돌아옵니다.</translation>
    </message>
    <message>
        <source>&amp;Open themes folder</source>
        <translation>테마 폴더 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Copy a theme&apos;s folder here to install it.</source>
        <translation>테마를 설치하려면 테마 폴더를 여기에 복사하세요.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>&amp;Open Quillor</source>
        <translation>Quillor 열기(&amp;Q)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>Signing in...</source>
        <translation>로그인하는 중...</translation>
    </message>
    <message>
        <source>Appear Offline</source>
        <translation>오프라인으로 표시</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>자리 비움</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>온라인</translation>
    </message>
    <message>
        <source>1 unread message</source>
        <translation>읽지 않은 메시지 1개</translation>
    </message>
    <message>
        <source>%1 unread messages</source>
        <translation>읽지 않은 메시지 %1개</translation>
    </message>
    <message>
        <source>Not signed in</source>
        <translation>로그인하지 않음</translation>
    </message>
</context>
</TS>
