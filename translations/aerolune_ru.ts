<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>Main window</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Show this list</source>
        <translation>Показать этот список</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Поиск станций</translation>
    </message>
    <message>
        <source>Go to the next or previous control</source>
        <translation>Перейти к следующему или предыдущему элементу</translation>
    </message>
    <message>
        <source>Tab bar</source>
        <translation>Панель вкладок</translation>
    </message>
    <message>
        <source>Show the tab before or after</source>
        <translation>Показать предыдущую или следующую вкладку</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Списки</translation>
    </message>
    <message>
        <source>Play the selected item</source>
        <translation>Воспроизвести выбранное</translation>
    </message>
    <message>
        <source>Lists and trees</source>
        <translation>Списки и деревья</translation>
    </message>
    <message>
        <source>Play the selected item, or stop what plays</source>
        <translation>Воспроизвести выбранное или остановить</translation>
    </message>
    <message>
        <source>Station list</source>
        <translation>Список станций</translation>
    </message>
    <message>
        <source>Open the station&apos;s menu</source>
        <translation>Открыть меню станции</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Мои станции</translation>
    </message>
    <message>
        <source>Remove the selected station</source>
        <translation>Удалить выбранную станцию</translation>
    </message>
    <message>
        <source>Search box</source>
        <translation>Поле поиска</translation>
    </message>
    <message>
        <source>Leave the search, back to the tree</source>
        <translation>Выйти из поиска и вернуться к дереву</translation>
    </message>
    <message>
        <source>Status rows</source>
        <translation>Строки состояния</translation>
    </message>
    <message>
        <source>Copy the chosen row (the song when none)</source>
        <translation>Копировать выбранную строку (иначе песню)</translation>
    </message>
    <message>
        <source>Volume slider</source>
        <translation>Регулятор громкости</translation>
    </message>
    <message>
        <source>Change the volume</source>
        <translation>Изменить громкость</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Недавно играло</translation>
    </message>
    <message>
        <source>Copy the selected titles</source>
        <translation>Копировать выбранные названия</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Close Aerolune when no control has the focus (your settings are saved)</source>
        <translation>Закрыть Aerolune, когда ни один элемент не в фокусе (настройки сохраняются)</translation>
    </message>
    <message>
        <source>Save the song being heard</source>
        <translation>Сохранить звучащую песню</translation>
    </message>
    <message>
        <source>Record every song on or off</source>
        <translation>Включить или выключить запись каждой песни</translation>
    </message>
    <message>
        <source>While a station plays</source>
        <translation>Во время воспроизведения станции</translation>
    </message>
    <message>
        <source>Pause, and go on where it was paused</source>
        <translation>Пауза и продолжение с места паузы</translation>
    </message>
    <message>
        <source>Go back 10 seconds</source>
        <translation>Назад на 10 секунд</translation>
    </message>
    <message>
        <source>Go forward 10 seconds</source>
        <translation>Вперёд на 10 секунд</translation>
    </message>
    <message>
        <source>Go back 60 seconds</source>
        <translation>Назад на 60 секунд</translation>
    </message>
    <message>
        <source>Go forward 60 seconds</source>
        <translation>Вперёд на 60 секунд</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Вернуться в прямой эфир</translation>
    </message>
</context>
<context>
    <name>MediaPlayerControl</name>
    <message>
        <source>the server did not answer in time</source>
        <translation>сервер не ответил вовремя</translation>
    </message>
    <message>
        <source>the stream was not found on the server</source>
        <translation>поток не найден на сервере</translation>
    </message>
    <message>
        <source>the server refused access to the stream</source>
        <translation>сервер отказал в доступе к потоку</translation>
    </message>
    <message>
        <source>the server reported an error</source>
        <translation>сервер сообщил об ошибке</translation>
    </message>
    <message>
        <source>the server could not be reached</source>
        <translation>не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>the file was not found</source>
        <translation>файл не найден</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>the stream is in a format the player cannot play</source>
        <translation>поток в формате, который плеер не может воспроизвести</translation>
    </message>
    <message>
        <source>no sound output could be opened</source>
        <translation>не удалось открыть устройство вывода звука</translation>
    </message>
    <message>
        <source>the address holds nothing to play</source>
        <translation>по этому адресу нечего воспроизводить</translation>
    </message>
    <message>
        <source>the connection was lost</source>
        <translation>соединение потеряно</translation>
    </message>
    <message>
        <source>the media could not be opened</source>
        <translation>не удалось открыть медиа</translation>
    </message>
</context>
<context>
    <name>TVMovieTrailers</name>
    <message>
        <source>the clip could not be played</source>
        <translation>не удалось воспроизвести ролик</translation>
    </message>
    <message>
        <source>the clip could not be loaded</source>
        <translation>не удалось загрузить ролик</translation>
    </message>
    <message>
        <source>the clip&apos;s download broke off</source>
        <translation>скачивание ролика прервалось</translation>
    </message>
    <message>
        <source>loading the clip was cancelled</source>
        <translation>загрузка ролика отменена</translation>
    </message>
</context>
<context>
    <name>aerolune::CategoryNames</name>
    <message>
        <source>Pop/Rock</source>
        <translation>Поп/Рок</translation>
    </message>
    <message>
        <source>Oldies</source>
        <translation>Ретро</translation>
    </message>
    <message>
        <source>80s</source>
        <translation>80-е</translation>
    </message>
    <message>
        <source>Top 40</source>
        <translation>Топ-40</translation>
    </message>
    <message>
        <source>Metal</source>
        <translation>Метал</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Рок</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Поп</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Танцевальная</translation>
    </message>
    <message>
        <source>Reggae</source>
        <translation>Регги</translation>
    </message>
    <message>
        <source>Disco</source>
        <translation>Диско</translation>
    </message>
    <message>
        <source>Electronic</source>
        <translation>Электронная</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Эмбиент</translation>
    </message>
    <message>
        <source>Drum and Bass</source>
        <translation>Драм-н-бейс</translation>
    </message>
    <message>
        <source>Trance</source>
        <translation>Транс</translation>
    </message>
    <message>
        <source>Techno</source>
        <translation>Техно</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Хаус</translation>
    </message>
    <message>
        <source>Downtempo</source>
        <translation>Даунтемпо</translation>
    </message>
    <message>
        <source>Breakbeat</source>
        <translation>Брейкбит</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Альтернатива</translation>
    </message>
    <message>
        <source>College</source>
        <translation>Студенческое</translation>
    </message>
    <message>
        <source>Industrial</source>
        <translation>Индастриал</translation>
    </message>
    <message>
        <source>Punk</source>
        <translation>Панк</translation>
    </message>
    <message>
        <source>Hardcore</source>
        <translation>Хардкор</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Классическая</translation>
    </message>
    <message>
        <source>Contemporary</source>
        <translation>Современная</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Опера</translation>
    </message>
    <message>
        <source>Symphonic</source>
        <translation>Симфоническая</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Кантри</translation>
    </message>
    <message>
        <source>Western Swing</source>
        <translation>Вестерн-свинг</translation>
    </message>
    <message>
        <source>Blues</source>
        <translation>Блюз</translation>
    </message>
    <message>
        <source>Folk</source>
        <translation>Фолк</translation>
    </message>
    <message>
        <source>Hip-Hop/Rap</source>
        <translation>Хип-хоп/Рэп</translation>
    </message>
    <message>
        <source>Turntablism</source>
        <translation>Тёрнтейблизм</translation>
    </message>
    <message>
        <source>Jazz</source>
        <translation>Джаз</translation>
    </message>
    <message>
        <source>Swing</source>
        <translation>Свинг</translation>
    </message>
    <message>
        <source>Big Band</source>
        <translation>Биг-бэнд</translation>
    </message>
    <message>
        <source>R&amp;B/Soul</source>
        <translation>R&amp;B/Соул</translation>
    </message>
    <message>
        <source>Funk</source>
        <translation>Фанк</translation>
    </message>
    <message>
        <source>Urban</source>
        <translation>Урбан</translation>
    </message>
    <message>
        <source>RnB</source>
        <translation>Ритм-н-блюз</translation>
    </message>
    <message>
        <source>Soul</source>
        <translation>Соул</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Духовная</translation>
    </message>
    <message>
        <source>Gospel</source>
        <translation>Госпел</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Христианская</translation>
    </message>
    <message>
        <source>Chill</source>
        <translation>Чилл</translation>
    </message>
    <message>
        <source>Spoken</source>
        <translation>Разговорное</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Ток-шоу</translation>
    </message>
    <message>
        <source>Comedy</source>
        <translation>Юмор</translation>
    </message>
    <message>
        <source>World</source>
        <translation>Музыка мира</translation>
    </message>
    <message>
        <source>African</source>
        <translation>Африканская</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Латиноамериканская</translation>
    </message>
    <message>
        <source>European</source>
        <translation>Европейская</translation>
    </message>
    <message>
        <source>Middle Eastern</source>
        <translation>Ближневосточная</translation>
    </message>
    <message>
        <source>Asian</source>
        <translation>Азиатская</translation>
    </message>
    <message>
        <source>Anime</source>
        <translation>Аниме</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японская</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русская</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Polskie</source>
        <translation>Польская</translation>
    </message>
    <message>
        <source>Other/Mixed</source>
        <translation>Другое/Разное</translation>
    </message>
    <message>
        <source>Eclectic</source>
        <translation>Эклектика</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Инструментальная</translation>
    </message>
    <message>
        <source>Various</source>
        <translation>Разное</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Кино</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Бизнес</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Погода</translation>
    </message>
    <message>
        <source>Documentary</source>
        <translation>Документальные</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Culture</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Kids</source>
        <translation>Детям</translation>
    </message>
    <message>
        <source>Science</source>
        <translation>Наука</translation>
    </message>
    <message>
        <source>Legislative</source>
        <translation>Парламент</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>Фэнтези</translation>
    </message>
    <message>
        <source>Sci-Fi</source>
        <translation>Фантастика</translation>
    </message>
    <message>
        <source>Horror</source>
        <translation>Ужасы</translation>
    </message>
</context>
<context>
    <name>aerolune::KeyboardShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>What it does</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Any other key</source>
        <translation>Любая другая клавиша</translation>
    </message>
</context>
<context>
    <name>aerolune::Messages</name>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [1]</source>
        <translation>Ошибка соединения с сервером. Проверьте подключение к Интернету [1]</translation>
    </message>
    <message>
        <source>Error connection to server, Pleser check your Internet Connection [2] </source>
        <translation>Ошибка соединения с сервером. Проверьте подключение к Интернету [2] </translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>An incorrect version of BASS.DLL was loaded</source>
        <translation>Загружена неверная версия BASS.DLL</translation>
    </message>
    <message>
        <source>Can&apos;t initialize device</source>
        <translation>Не удалось инициализировать устройство</translation>
    </message>
    <message>
        <source>(error code: %1)</source>
        <translation>(код ошибки: %1)</translation>
    </message>
</context>
<context>
    <name>aerolune::MovieTrailers</name>
    <message>
        <source>%1 Trailer (%2)</source>
        <translation>%1 – трейлер (%2)</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioSearchBox</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Station directory</source>
        <translation>Каталог станций</translation>
    </message>
    <message>
        <source>The station directory cannot be reached; showing the last results found.</source>
        <translation>Каталог станций недоступен; показаны последние найденные результаты.</translation>
    </message>
    <message>
        <source>The station directory sent a damaged reply.</source>
        <translation>Каталог станций прислал повреждённый ответ.</translation>
    </message>
</context>
<context>
    <name>aerolune::RadioUnit</name>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Added Stations</source>
        <translation>Мои станции</translation>
    </message>
    <message>
        <source> Radio Station Already In Favorites!</source>
        <translation> Эта станция уже в избранном!</translation>
    </message>
</context>
<context>
    <name>aerolune::RecentlyPlayedWindow</name>
    <message>
        <source>Recently Played</source>
        <translation>Недавно играло</translation>
    </message>
    <message>
        <source>Copy Title	Ctrl+C</source>
        <translation>Копировать название	Ctrl+C</translation>
    </message>
    <message>
        <source>Copy Time, Station and Title</source>
        <translation>Копировать время, станцию и название</translation>
    </message>
    <message>
        <source>Songs played</source>
        <translation>Прозвучавшие песни</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Сохранить эту песню</translation>
    </message>
    <message>
        <source>Open the Saved Song</source>
        <translation>Открыть сохранённую песню</translation>
    </message>
</context>
<context>
    <name>aerolune::RollUpPanel</name>
    <message>
        <source>Roll up</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Развернуть</translation>
    </message>
</context>
<context>
    <name>aerolune::SingleInstance</name>
    <message>
        <source>Aerolune is already running; the command line was handed to it.</source>
        <translation>Aerolune уже запущен; командная строка передана ему.</translation>
    </message>
    <message>
        <source>Aerolune is already running but did not answer: %1</source>
        <translation>Aerolune уже запущен, но не ответил: %1</translation>
    </message>
    <message>
        <source>There is no session bus and no XDG_RUNTIME_DIR: another Aerolune of this user may be running.</source>
        <translation>Нет ни сеансовой шины, ни XDG_RUNTIME_DIR: возможно, запущен другой Aerolune этого пользователя.</translation>
    </message>
    <message>
        <source>%1: only for a new start; the running Aerolune keeps its own.</source>
        <translation>%1: только для нового запуска; запущенный Aerolune сохраняет свои.</translation>
    </message>
</context>
<context>
    <name>aerolune::SleepInhibitor</name>
    <message>
        <source>Playing media</source>
        <translation>Воспроизведение</translation>
    </message>
</context>
<context>
    <name>aerolune::SongHistory</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Станция</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>aerolune::StartStation</name>
    <message>
        <source>The playlist file &quot;%1&quot; could not be read: %2</source>
        <translation>Не удалось прочитать плейлист «%1»: %2</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is too large for a playlist.</source>
        <translation>Файл «%1» слишком велик для плейлиста.</translation>
    </message>
    <message>
        <source>No station address was found in the playlist file &quot;%1&quot;.</source>
        <translation>В плейлисте «%1» не найден адрес станции.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not the address of a local file.</source>
        <translation>«%1» — не адрес локального файла.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be played: give an http, https or mms address or a playlist file.</source>
        <translation>Невозможно воспроизвести «%1»: укажите адрес http, https или mms либо плейлист.</translation>
    </message>
</context>
<context>
    <name>aerolune::StatusText</name>
    <message>
        <source>connecting...</source>
        <translation>соединение...</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>играет</translation>
    </message>
    <message>
        <source>waiting..</source>
        <translation>ожидание..</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлено</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Соединение...</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Играет</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Media ended</source>
        <translation>Воспроизведение завершено</translation>
    </message>
    <message>
        <source>Couldn&apos;t open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Coudn&apos;t open</source>
        <translation>Не удалось открыть</translation>
    </message>
    <message>
        <source>Connection Timeout</source>
        <translation>Время ожидания соединения истекло</translation>
    </message>
    <message>
        <source>Unsupported File Format</source>
        <translation>Неподдерживаемый формат файла</translation>
    </message>
    <message>
        <source>Requested Data Is Not Available</source>
        <translation>Запрошенные данные недоступны</translation>
    </message>
    <message>
        <source>No stream address in the playlist</source>
        <translation>В плейлисте нет адреса потока</translation>
    </message>
    <message>
        <source>Windows Media (9 or above) is not installed</source>
        <translation>Windows Media (9 и выше) не установлен</translation>
    </message>
    <message>
        <source>Invalid media address</source>
        <translation>Неверный адрес медиа</translation>
    </message>
    <message>
        <source>The stream broke off: the server stopped sending</source>
        <translation>Поток прервался: сервер перестал вещать</translation>
    </message>
    <message>
        <source>Cannot open the media: the server stopped sending</source>
        <translation>Медиа не открылось: сервер перестал вещать</translation>
    </message>
    <message>
        <source>Stopped. Please choose station/track from the list above.</source>
        <translation>Остановлено. Выберите станцию/трек выше.</translation>
    </message>
    <message>
        <source>buffering... %1%</source>
        <translation>буферизация... %1%</translation>
    </message>
    <message>
        <source>reconnecting in %1 s...</source>
        <translation>повторное соединение через %1 с...</translation>
    </message>
    <message>
        <source>Buffering (%1%)</source>
        <translation>Буферизация (%1%)</translation>
    </message>
    <message>
        <source>The stream broke off: %1</source>
        <translation>Поток прервался: %1</translation>
    </message>
    <message>
        <source>Cannot open the media: %1</source>
        <translation>Не удалось открыть медиа: %1</translation>
    </message>
    <message>
        <source>Error: %1 - %2</source>
        <translation>Ошибка: %1 - %2</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>paused too long: playing from the oldest kept moment</source>
        <translation>долгая пауза: с самого раннего момента</translation>
    </message>
    <message>
        <source>live again: %1 missed</source>
        <translation>снова в эфире: пропущено %1</translation>
    </message>
</context>
<context>
    <name>aerolune::TAddUserStationForm</name>
    <message>
        <source>Add / Edit User Station</source>
        <translation>Добавить / изменить свою станцию</translation>
    </message>
    <message>
        <source>Required To Fill :</source>
        <translation>Обязательные поля :</translation>
    </message>
    <message>
        <source>Stream URL :</source>
        <translation>Адрес потока :</translation>
    </message>
    <message>
        <source>Station Name :</source>
        <translation>Название :</translation>
    </message>
    <message>
        <source>Genre/Description :</source>
        <translation>Жанр/описание :</translation>
    </message>
    <message>
        <source>Not Required / Comments :</source>
        <translation>Необязательно / комментарии :</translation>
    </message>
    <message>
        <source>Station URL :</source>
        <translation>Сайт станции :</translation>
    </message>
    <message>
        <source>Comments :</source>
        <translation>Комментарии :</translation>
    </message>
    <message>
        <source>Title Code Page :</source>
        <translation>Кодировка :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Кириллица (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Западная (CP1252)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Update Station</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Stream URL</source>
        <translation>Адрес потока</translation>
    </message>
    <message>
        <source>Station Name</source>
        <translation>Название станции</translation>
    </message>
    <message>
        <source>Please fill in: %1.</source>
        <translation>Заполните: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the missing fields</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>Do you really want to delete ?</source>
        <translation>Действительно удалить?</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обязательно</translation>
    </message>
    <message>
        <source>Plays MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA and HLS streams
(http://, https://, mms://) and .pls, .m3u, .asx playlists</source>
        <translation>Воспроизводит потоки MP3, AAC, Ogg Vorbis, Opus, FLAC, WMA и HLS
(http://, https://, mms://) и плейлисты .pls, .m3u, .asx</translation>
    </message>
</context>
<context>
    <name>aerolune::TEqualizerForm</name>
    <message>
        <source>Flat</source>
        <translation>Ровно</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Басы</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Высокие</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Голос</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Рок</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Предустановка:</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Equalizer band %1 Hz</source>
        <translation>Полоса эквалайзера %1 Гц</translation>
    </message>
    <message>
        <source>Save as Preset...</source>
        <translation>Сохранить как предустановку...</translation>
    </message>
    <message>
        <source>Delete Preset</source>
        <translation>Удалить предустановку</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save as Preset</source>
        <translation>Сохранить как предустановку</translation>
    </message>
    <message>
        <source>Preset name:</source>
        <translation>Название предустановки:</translation>
    </message>
    <message>
        <source>This name cannot be used for a preset, or there are too many presets.</source>
        <translation>Это название нельзя использовать для предустановки, или предустановок слишком много.</translation>
    </message>
</context>
<context>
    <name>aerolune::TForm1</name>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Movie Trailers</source>
        <translation>Трейлеры</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Add To Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Remove From Favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>Изменить..</translation>
    </message>
    <message>
        <source>Remove..</source>
        <translation>Удалить..</translation>
    </message>
    <message>
        <source>Search stations (Ctrl+F)</source>
        <translation>Поиск станций (Ctrl+F)</translation>
    </message>
    <message>
        <source>Add New Station..</source>
        <translation>Новая станция..</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>TV player</source>
        <translation>ТВ-плеер</translation>
    </message>
    <message>
        <source>Broken Movie icons? Apple QuickTime is required to view MovieTrailers</source>
        <translation>Нет картинок? Для трейлеров нужен Apple QuickTime</translation>
    </message>
    <message>
        <source>Download Here!</source>
        <translation>Скачать здесь!</translation>
    </message>
    <message>
        <source>Trailers</source>
        <translation>Трейлеры</translation>
    </message>
    <message>
        <source>Trailer player</source>
        <translation>Плеер трейлеров</translation>
    </message>
    <message>
        <source>visit official site.</source>
        <translation>посетить официальный сайт.</translation>
    </message>
    <message>
        <source>Leave Your Feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Play :</source>
        <translation>Пуск :</translation>
    </message>
    <message>
        <source>Stop :</source>
        <translation>Стоп :</translation>
    </message>
    <message>
        <source>Volume :</source>
        <translation>Громкость :</translation>
    </message>
    <message>
        <source>The radio catalogue could not be loaded.</source>
        <translation>Не удалось загрузить каталог радиостанций.</translation>
    </message>
    <message>
        <source>Station :</source>
        <translation>Станция :</translation>
    </message>
    <message>
        <source>Genres / Description :</source>
        <translation>Жанры / описание :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Описание :</translation>
    </message>
    <message>
        <source>Trailer :</source>
        <translation>Трейлер :</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Your favorites and stations could not be saved.</source>
        <translation>Не удалось сохранить избранное и ваши станции.</translation>
    </message>
    <message>
        <source>Aerolune Playing Now:</source>
        <translation>Сейчас в Aerolune:</translation>
    </message>
    <message>
        <source>Recently Played</source>
        <translation>Недавно играло</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>The song history could not be saved.</source>
        <translation>Не удалось сохранить историю песен.</translation>
    </message>
    <message>
        <source>Welcome To Aerolune!</source>
        <translation>Добро пожаловать в Aerolune!</translation>
    </message>
    <message>
        <source>Internet Radio, Music, TV Streams Media Player</source>
        <translation>Интернет-радио, музыка и ТВ в одном плеере</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a status row read aloud: its name, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Разделы</translation>
    </message>
    <message>
        <source>Radio categories</source>
        <translation>Категории радио</translation>
    </message>
    <message>
        <source>Search stations</source>
        <translation>Поиск станций</translation>
    </message>
    <message>
        <source>Type a station name or genre; the results appear in the station list</source>
        <translation>Введите название или жанр станции; результаты появятся в списке станций</translation>
    </message>
    <message>
        <source>Radio stations</source>
        <translation>Радиостанции</translation>
    </message>
    <message>
        <source>TV categories</source>
        <translation>Категории ТВ</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Trailer categories</source>
        <translation>Категории трейлеров</translation>
    </message>
    <message>
        <source>Visit the official site</source>
        <translation>Посетить официальный сайт</translation>
    </message>
    <message>
        <source>Playback status</source>
        <translation>Состояние воспроизведения</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Volume in percent</source>
        <translation>Громкость в процентах</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Status :</source>
        <comment>status row, narrow</comment>
        <translation>Статус :</translation>
    </message>
    <message>
        <source>Station :</source>
        <comment>status row, narrow</comment>
        <translation>Радио :</translation>
    </message>
    <message>
        <source>Song :</source>
        <comment>status row, narrow</comment>
        <translation>Песня :</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Save This Song</source>
        <translation>Сохранить эту песню</translation>
    </message>
    <message>
        <source>Record Every Song</source>
        <translation>Записывать каждую песню</translation>
    </message>
    <message>
        <source>Recording every song</source>
        <translation>Записывается каждая песня</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Запись остановлена</translation>
    </message>
    <message>
        <source>The song is saved when it ends</source>
        <translation>Песня будет сохранена, когда закончится</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>Nothing of this song is kept.</source>
        <translation>От этой песни ничего не сохранилось.</translation>
    </message>
    <message>
        <source>This station&apos;s songs cannot be saved as it sends them.</source>
        <translation>Песни этой станции нельзя сохранить в том виде, в каком она их передаёт.</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>The disk is full: %1</source>
        <translation>Диск заполнен: %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written (%2).</source>
        <translation>Невозможно записать в папку %1 (%2).</translation>
    </message>
    <message>
        <source>Position in what was kept</source>
        <translation>Позиция в сохранённом</translation>
    </message>
    <message>
        <source>Drag or step back and forward in the station&apos;s last minutes</source>
        <translation>Перетащите или перейдите назад и вперёд в последних минутах станции</translation>
    </message>
    <message>
        <source>Behind live</source>
        <translation>Отставание от эфира</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Эфир</translation>
    </message>
    <message>
        <source>Back to live</source>
        <translation>Вернуться в прямой эфир</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 минут</translation>
    </message>
    <message>
        <source>Other Time...</source>
        <translation>Другое время...</translation>
    </message>
    <message>
        <source>Cancel Sleep Timer</source>
        <translation>Отменить таймер сна</translation>
    </message>
    <message>
        <source>Stop playing after (90s, 30m, 1h; a plain number is minutes):</source>
        <translation>Остановить воспроизведение через (90s, 30m, 1h; просто число — минуты):</translation>
    </message>
    <message>
        <source>This is not a time for the sleep timer: %1</source>
        <translation>Это не время для таймера сна: %1</translation>
    </message>
    <message>
        <source>Sleep in %1</source>
        <translation>Сон через %1</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Таймер сна</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>It is %1: %2</source>
        <translation>Сейчас %1: %2</translation>
    </message>
    <message>
        <source>the alarm tone</source>
        <translation>сигнал будильника</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>нет ответа</translation>
    </message>
    <message>
        <source>The alarm tone plays instead; the station is tried again.</source>
        <translation>Вместо неё звучит сигнал будильника; станция пробуется снова.</translation>
    </message>
    <message>
        <source>Snooze Alarm (9 minutes)</source>
        <translation>Отложить будильник (9 минут)</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Выключить будильник</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>The station did not play (%1).</source>
        <translation>Станция не заиграла (%1).</translation>
    </message>
    <message>
        <source>The alarm&apos;s station is not in the catalogue or your stations.</source>
        <translation>Станции будильника нет ни в каталоге, ни среди ваших станций.</translation>
    </message>
    <message>
        <source>The station directory did not give the alarm&apos;s station (%1).</source>
        <translation>Каталог станций не выдал станцию будильника (%1).</translation>
    </message>
    <message>
        <source>no such station</source>
        <translation>такой станции нет</translation>
    </message>
    <message>
        <source>the station directory is switched off</source>
        <translation>каталог станций выключен</translation>
    </message>
    <message>
        <source>Equalizer</source>
        <translation>Эквалайзер</translation>
    </message>
</context>
<context>
    <name>aerolune::TLeaveFeedbackForm</name>
    <message>
        <source>Message sent, Thank You For Feedback!</source>
        <translation>Сообщение отправлено. Спасибо за отзыв!</translation>
    </message>
    <message>
        <source>Your message could not be sent. Please check your Internet Connection and try again.</source>
        <translation>Не удалось отправить сообщение. Проверьте подключение к Интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Leave Feedback</source>
        <translation>Оставить отзыв</translation>
    </message>
    <message>
        <source>Your Name :</source>
        <translation>Ваше имя :</translation>
    </message>
    <message>
        <source>Your Email :</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Comment :</source>
        <translation>Отзыв :</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Ваше имя</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Ваш e-mail</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Отзыв</translation>
    </message>
</context>
<context>
    <name>aerolune::TLogForm</name>
    <message>
        <source>LogForm</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Start-up time in seconds</source>
        <translation>Время запуска в секундах</translation>
    </message>
    <message>
        <source>Last played address</source>
        <translation>Последний воспроизведённый адрес</translation>
    </message>
</context>
<context>
    <name>aerolune::TMediaPlayerOldVersionDialogForm</name>
    <message>
        <source>Aerolune Warning Message</source>
        <translation>Предупреждение Aerolune</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>To play Aerolune TV channels the video player library libmpv is needed, and it could not be loaded.
Install the Debian package libmpv2 (sudo apt install libmpv2), then start Aerolune again:</source>
        <translation>Для просмотра ТВ-каналов Aerolune нужна видеобиблиотека libmpv, но её не удалось загрузить.
Установите пакет Debian libmpv2 (sudo apt install libmpv2) и перезапустите Aerolune:</translation>
    </message>
</context>
<context>
    <name>aerolune::TOptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Switch Radio Section</source>
        <translation>Показывать раздел «Радио»</translation>
    </message>
    <message>
        <source>Switch TV Section</source>
        <translation>Показывать раздел «ТВ»</translation>
    </message>
    <message>
        <source>Switch Movie Trailers Section</source>
        <translation>Показывать «Трейлеры»</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Уведомления</translation>
    </message>
    <message>
        <source>Show Song Name in System Tray</source>
        <translation>Название песни в трее</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Reconnect when a station drops</source>
        <translation>Переподключаться при обрыве</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8:</source>
        <translation>Названия песен не в UTF-8:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Cyrillic (CP1251)</source>
        <translation>Кириллица (CP1251)</translation>
    </message>
    <message>
        <source>Western (CP1252)</source>
        <translation>Западная (CP1252)</translation>
    </message>
    <message>
        <source>Station Directory</source>
        <translation>Каталог станций</translation>
    </message>
    <message>
        <source>Search the online station directory</source>
        <translation>Искать в онлайн-каталоге</translation>
    </message>
    <message>
        <source>Directory address (empty: found automatically):</source>
        <translation>Адрес каталога (пусто: автоматически):</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The directory address must be an http:// or https:// address.</source>
        <translation>Адрес каталога должен начинаться с http:// или https://.</translation>
    </message>
    <message>
        <source>Option pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <source>Song titles that are not UTF-8</source>
        <translation>Названия песен не в UTF-8</translation>
    </message>
    <message>
        <source>Directory address</source>
        <translation>Адрес каталога</translation>
    </message>
    <message>
        <source>Empty: found automatically</source>
        <translation>Пусто: определяется автоматически</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Aerolune %1</source>
        <translation>Aerolune %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Aerolune developers</source>
        <translation>Copyright (C) 2026 Разработчики Aerolune</translation>
    </message>
    <message>
        <source>License: GPL-3.0-or-later</source>
        <translation>Лицензия: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Free software: you may redistribute it and change it under the GNU General Public License, version 3 or later. There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Свободная программа: её можно распространять и изменять на условиях GNU General Public License версии 3 или более поздней. НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.</translation>
    </message>
    <message>
        <source>Folder for saved songs (empty: your music folder):</source>
        <translation>Папка для сохранённых песен (пусто: ваша папка «Музыка»):</translation>
    </message>
    <message>
        <source>Folder for saved songs</source>
        <translation>Папка для сохранённых песен</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind (0: none):</source>
        <translation>Минуты, сохраняемые для паузы и перемотки (0: нет):</translation>
    </message>
    <message>
        <source>Minutes kept for pause and rewind</source>
        <translation>Минуты, сохраняемые для паузы и перемотки</translation>
    </message>
    <message>
        <source>The alarm time is not a time of day (HH:MM): %1</source>
        <translation>Время будильника не является временем суток (ЧЧ:ММ): %1</translation>
    </message>
    <message>
        <source>The alarm days are not weekdays 1 to 7: %1</source>
        <translation>Дни будильника не являются днями недели от 1 до 7: %1</translation>
    </message>
    <message>
        <source>The alarm has no station.</source>
        <translation>У будильника нет станции.</translation>
    </message>
    <message>
        <source>The alarm volume is not 0 to 100: %1</source>
        <translation>Громкость будильника не от 0 до 100: %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Wake me with the radio</source>
        <translation>Будить меня радио</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время:</translation>
    </message>
    <message>
        <source>Alarm time</source>
        <translation>Время будильника</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Дни:</translation>
    </message>
    <message>
        <source>Station (a favorite, a station number or address):</source>
        <translation>Станция (избранная, номер станции или адрес):</translation>
    </message>
    <message>
        <source>Alarm station</source>
        <translation>Станция будильника</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Alarm volume</source>
        <translation>Громкость будильника</translation>
    </message>
    <message>
        <source>Playing now: %1</source>
        <translation>Сейчас играет: %1</translation>
    </message>
    <message>
        <source>The alarm rings while Aerolune runs, with its window open or only in the tray. A computer that is asleep (suspended) cannot wake Aerolune: keep it awake for the alarm.</source>
        <translation>Будильник звонит, пока Aerolune работает, с открытым окном или только в трее. Компьютер в спящем режиме не может разбудить Aerolune: не усыпляйте его ради будильника.</translation>
    </message>
    <message>
        <source>The alarm is off: %1</source>
        <translation>Будильник выключен: %1</translation>
    </message>
    <message>
        <source>Even out loudness between stations</source>
        <translation>Выравнивать громкость между станциями</translation>
    </message>
</context>
<context>
    <name>aerolune::TPlayerForm</name>
    <message>
        <source>PlayerForm</source>
        <translation>Плеер</translation>
    </message>
</context>
<context>
    <name>aerolune::VideoModuleLoader</name>
    <message>
        <source>The TV player could not be loaded.</source>
        <translation>Не удалось загрузить ТВ-плеер.</translation>
    </message>
    <message>
        <source>The trailer player could not be loaded.</source>
        <translation>Не удалось загрузить плеер трейлеров.</translation>
    </message>
    <message>
        <source>%1 is part of the aerolune package; reinstall it (sudo apt install --reinstall aerolune).</source>
        <translation>%1 входит в пакет aerolune; переустановите его (sudo apt install --reinstall aerolune).</translation>
    </message>
</context>
<context>
    <name>aerolune::main</name>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Не удалось записать файл настроек.</translation>
    </message>
</context>
<context>
    <name>aerolune::platform::MediaPlayerControl</name>
    <message>
        <source>Play</source>
        <translation>Играть</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
</context>
</TS>
