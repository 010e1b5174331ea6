'use strict';
/* Name areas for players and coaches. Most areas take their first names and
   surnames from the locale data of @faker-js/faker (read as plain lists; the
   generator draws from them with its own seeded generator). Areas whose
   locale is written in another script are transliterated (Cyrillic, Greek,
   Armenian); areas without a locale have short lists of common names here,
   and where a locale's first names run to thousands of rare or old ones the
   common first names of players born since the late 1980s are listed here
   (VOORNAMEN). `laadNamen()` gives area -> { m, v, a, av, omgekeerd, mix }:
   m male first names, v female first names, a surnames (av: female forms
   where a language has them), omgekeerd: family name first, mix: other
   areas drawn now and then (for example Surinamese names among the Dutch). */

const W = (t) => t.trim().split(/\s+/).map((x) => x.replace(/_/g, ' '));

const EIGEN = {
  nlA: W(`de_Jong Jansen de_Vries van_den_Berg van_Dijk Bakker Janssen Visser Smit Meijer de_Boer Mulder de_Groot Bos Vos Peters
    Hendriks van_Leeuwen Dekker Brouwer de_Wit Dijkstra Smits de_Graaf van_der_Meer van_der_Linden Kok Jacobs de_Haan Vermeulen
    van_den_Heuvel van_der_Veen van_den_Broek de_Bruijn de_Bruin van_der_Heijden Schouten van_Beek Willems van_Vliet van_de_Ven
    Hoekstra Maas Verhoeven Koster van_Dam van_der_Wal Prins Blom Huisman de_Jonge Kuipers van_Veen Post Kuiper Veenstra Kramer
    van_den_Brink Scholten van_Wijk Postma Martens Vink de_Ruiter Timmermans Groen Gerritsen Jonker van_Loon van_der_Velde
    Willemsen Smeets de_Lange de_Vos Bosch van_Dongen Schipper de_Koning van_der_Laan Koning van_der_Velden Driessen van_Doorn
    Hermans Evers van_den_Bosch van_der_Meulen Hofman Bosman Wolters Verbeek Veldhuis Hoogland Zwart Koopman Tol Hartman
    Roelofs Bouwman Molenaar Franken Steenbergen Lammers Spijkerman Kloosterman Wessels Boersma Nijland Haverkamp Oosterhuis
    Wijnands Rutten Claassen Baas Koopmans Dam Huizinga Mol Pronk ter_Horst Teunissen Veldman Bruggink Holtkamp Oude_Kotte`),
  beA: W(`Peeters Janssens Maes Jacobs Mertens Willems Claes Goossens Wouters De_Smet Dubois Lambert Dupont Martens Hermans
    Vermeulen Pauwels Van_Damme De_Clercq Desmet Verstraete Van_de_Velde Lemmens Hendrickx Leclercq Van_den_Broeck Michiels
    Declercq Verhaegen Cools Smets Segers Vandenberghe Coppens Aerts Thys De_Backer Geerts Van_Hoof Deprez Vanderhaeghe Verbeke
    Bogaert Vervaet Verschueren Vanhoutte Van_Acker Stevens Wuyts Van_Hecke Dewaele Cornelis Engels Baeten Bauwens Van_Looy
    Lenaerts Dierickx Vandamme Moens Bertrand Renard Simon Lejeune Leroy Denis Lecomte Collard Piette Mathieu`),
  scA: W(`McDonald MacLeod Campbell Stewart Robertson Thomson Anderson Murray Reid Taylor Clark Ross Young Mitchell Watson
    Paterson Morrison Fraser Henderson Hamilton Graham Kerr McKenzie Ferguson Gray Cameron Johnstone McLean Grant Hunter Duncan
    Sinclair McGregor Boyle McCann Docherty Kennedy McIntyre Wallace Crawford Baird Lindsay Shaw Dunlop Muir Gallacher Hendry
    McGinn Forrest Christie Devlin Hanley McKay Cairns Lennox Souttar Ralston Turnbull McInnes`),
  gbA: W(`Smith Jones Taylor Brown Williams Wilson Johnson Davies Robinson Wright Thompson Evans Walker White Roberts Green Hall
    Wood Jackson Clarke Harris Lewis Martin Cooper King Baker Harrison Morgan Allen James Scott Phillips Watson Davis Parker Price
    Bennett Young Griffiths Mitchell Kelly Cook Carter Richardson Bailey Collins Bell Shaw Murphy Miller Cox Richards Khan Marshall
    Anderson Simpson Ellis Adams Singh Wilkinson Foster Chapman Powell Webb Rogers Gray Mason Ali Hunt Hussain Campbell
    Matthews Owen Palmer Holmes Mills Barnes Knight Lloyd Butler Russell Barker Fisher Stevens Jenkins Murray Dixon Harvey Graham
    Pearson Ahmed Fletcher Walsh Gibson Howard Andrews Stewart Elliott Reynolds Saunders Payne Fox Ford Pearce Day Brooks
    West Lawrence Cole Atkinson Bradley Spencer Gill Dawson Ball Burton O'Brien Watts Rose Booth Perry Ryan Grant Wells Armstrong
    Francis Rees Hayes Hart Hudson Newman Barrett Webster Hunter Gregory Carr Lowe Page Marsh Riley Dunn Woods Parsons Berry Stone
    Reid Holland Hawkins Harding Porter Robertson Newton Oliver Reed Kennedy Williamson Bird Gardner Shah Dean Lane Cooke Bates
    Henderson Parry Burgess Bishop Walton Burns Nicholson Shepherd Ross Cross Long Freeman Warren Nicholls Hamilton Byrne Sutton
    McDonald Yates Hodgson Robson Curtis Hopkins O'Connor Harper Coleman Watkins Moss McCarthy Chambers Griffin Sharp Hardy Wheeler
    Potter Osborne Johnston Gordon Doyle Wallace George Jordan Hutchinson Rowe Burke May Pritchard Gilbert Willis Higgins Read
    Miles Stevenson Stephenson Hammond Arnold Buckley Walters Hewitt Barber Nelson Slater Austin Sullivan Whitehead Mann Frost
    Lambert Stephens Blake Akhtar Lynch Goodwin Barton Woodward Thomas Sarpong Mensah Boateng Okafor Adeyemi`),
  waA: W(`Jones Williams Davies Evans Thomas Roberts Lewis Hughes Morgan Griffiths Owen Price Jenkins Edwards James Rees Parry
    Lloyd Powell Phillips Pritchard Bowen Vaughan Ellis Howells Pugh Bevan Harries Llewellyn Prosser Rowlands Meredith Gwynne`),
  ieA: W(`Murphy Kelly O'Sullivan Walsh O'Brien Byrne Ryan O'Connor O'Neill O'Reilly Doyle McCarthy Gallagher Doherty Kennedy
    Lynch Murray Quinn Moore McLaughlin Carroll Connolly Daly O'Connell Brennan Burke Collins Dunne Farrell Fitzgerald Hogan
    Kavanagh McGrath Nolan Power Whelan Cullen Duffy Hayes Sheridan Regan Coleman Egan Molloy Corcoran Brady Healy`),
  isM: W(`Aron Gunnar Jón Sigurður Guðmundur Einar Birkir Hannes Kári Ragnar Alfreð Hörður Arnór Rúnar Jóhann Björn Stefán
    Kristján Ólafur Hákon Ísak Andri Hjörtur Viðar Orri Þórir Daníel Hólmar Mikael`),
  isV: W(`Sara Glódís Sveindís Dagný Hallbera Gunnhildur Ingibjörg Karólína Alexandra Selma Hlín Amanda`),
  isA: W(`Jónsson Gunnarsson Sigurðsson Guðmundsson Einarsson Ragnarsson Björnsson Stefánsson Kristjánsson Ólafsson Jóhannsson
    Magnússon Þórsson Halldórsson Pálsson Arnarson Helgason Friðriksson Haraldsson Sveinsson Bjarnason Ingason Árnason Gíslason
    Hauksson Karlsson`),
  isAV: W(`Jónsdóttir Gunnarsdóttir Sigurðardóttir Guðmundsdóttir Einarsdóttir Ragnarsdóttir Björnsdóttir Stefánsdóttir
    Ólafsdóttir Magnúsdóttir Helgadóttir Árnadóttir`),
  alM: W(`Arbër Florent Ardit Besart Driton Egzon Ermal Fatos Valon Kreshnik Lirim Milot Leart Amir Bekim Blerim Elseid Endrit
    Qazim Shkëlzen Ylli Arlind Agon Donat Erion Klajdi Rey Sokol Mergim Vedat Albion Lindon Edon Fidan Ilir`),
  alA: W(`Berisha Krasniqi Gashi Hoxha Shala Morina Kastrati Bytyqi Rama Hasani Kelmendi Osmani Zeqiri Musliu Ahmeti Rexhepi
    Sadiku Bajrami Gjoka Dervishi Lika Muça Basha Cani Kaçe Ismajli Mehmeti Shehu Halimi Zeka Spahiu Topalli Veliu Daku Hyka`),
  ltM: W(`Tomas Mantas Lukas Justas Donatas Arvydas Edvinas Gvidas Ovidijus Fedoras Vytautas Paulius Domantas Artūras Rokas
    Linas Saulius Marius Eimantas Darius Gratas Karolis Modestas`),
  ltA: W(`Kazlauskas Jankauskas Petrauskas Stankevičius Vasiliauskas Žukauskas Butkus Paulauskas Urbonas Kavaliauskas Navickas
    Ramanauskas Mockus Šimkus Baranauskas Lukoševičius Girdvainis Slivka Golubickas Dapkus Verbickas Kuklys Matulevičius Rimkus
    Valskis Beneta Megelaitis`),
  mtA: W(`Borg Camilleri Vella Farrugia Zammit Galea Micallef Grech Attard Spiteri Azzopardi Mifsud Agius Cassar Pace Sammut
    Caruana Fenech Debono Xuereb Bonello Muscat Schembri Cutajar Zerafa Gatt Buttigieg Tabone`),
  magM: W(`Youssef Mohamed Ayoub Hamza Anass Ilias Bilal Mehdi Adam Yassine Soufiane Achraf Hakim Nabil Karim Rachid Oussama
    Zakaria Amine Ismael Hicham Walid Ahmed Sofiane Riyad Islam Aymen Montassar Ellyes Ali Saïd Nordin Abdelhak Redouane Badr
    Anis Yacine Farès Naïm Chemsdine Oualid Imran Mounir Tarik`),
  magV: W(`Fatima Nora Sara Yasmina Samira Imane Ghizlane Sanaa Khadija Salma Ines Nesryne Hanane Sofia Zineb Ibtissam`),
  magA: W(`El_Amrani Benali Bennani El_Idrissi Chakir Ait_Ali El_Kaddouri Ziani Belhadj Bensaïd Haddad Mansouri Tahiri Bouzid
    Chergui Lahlou Saidi Benkirane Zerrouki Meziane Boudiaf Belkacem Kaddour Hamdi Jaziri Trabelsi Ben_Youssef Brahimi Saadi
    Mokhtari El_Haddadi Azzouzi Bakkali El_Ouahabi Ouali Ait_Nouri Benhamou Laghrib Dahmani Khelifi Hamrouni Sassi Maaloul
    El_Yamiq Attiat-Allah Boukhari Ezzalzouli Bouhaddouz Amallah`),
  arM: W(`Mohammed Ahmed Abdullah Omar Khalid Faisal Salem Saud Fahad Sultan Yasser Hassan Ali Hussein Nasser Majed Saleh
    Abdulrahman Turki Nawaf Hamad Mahmoud Mostafa Karim Tarek Amr Ibrahim Youssef Hatem Rami Ziad Bassam Ayman Mohannad Firas
    Musab Hattan Abdulelah Rayan Ammar Emam Marwan`),
  arV: W(`Fatma Mariam Noor Layla Sara Huda Reem Dana Hala Lina Maha Yasmin`),
  arA: W(`Al-Dawsari Al-Shahrani Al-Ghamdi Al-Harbi Al-Qahtani Al-Otaibi Al-Mutairi Al-Zahrani Al-Shehri Al-Malki Al-Hajri
    Al-Buraik Al-Amri Al-Faraj Hassan Abdelaziz El-Sayed Mahmoud Fathy Hamdy Ashour Gaber Hegazy Kamal Nasser Khalil Haddad Saleh
    Mansour Aziz Darwish Yousef Al-Hashimi Al-Marzouqi Al-Kaabi Al-Hammadi Al-Mansouri Al-Rawi Hussein Adnan Al-Sulaiti Afif
    Boudiaf Al-Haydos Al-Rawahi Abdelmonem Attia Zizo Shobeir Trezeguet Soliman Morsy Ibrahim Ragab Fotouh Sobhi`).filter((x) => x !== 'Trezeguet' && x !== 'Zizo'),
  irM: W(`Ali Mehdi Reza Saeid Hossein Mohammad Amir Alireza Milad Morteza Ehsan Vahid Karim Omid Saman Arash Payam Majid Hamid
    Masoud Shoja Ramin Aria Sadegh Allahyar Mohammadreza Roozbeh`),
  irA: W(`Hosseini Rezaei Mohammadi Ahmadi Karimi Moradi Rahimi Jafari Ghorbani Nazari Kazemi Ebrahimi Hashemi Sadeghi Shojaei
    Nourollahi Ezatolahi Beiranvand Kanaani Pouraliganji Gholizadeh Mohebi Hosseinzadeh Alipour Ansari Torabi Amiri Khalilzadeh
    Ghayedi Moharrami Sayyadmanesh Cheshmi Niazmand`),
  ilM: W(`Eran Yonatan Omer Dor Tomer Eden Itay Liel Shon Manor Dan Ofir Eli Nir Ido Gil Roy Mohammad Muanes Sagiv Ravid Idan
    Yarden Shay Amit Neta Orel Hatem Osher Oscar Stav`),
  ilA: W(`Cohen Levi Mizrahi Peretz Biton Dahan Avraham Friedman Azulay Katz Yosef David Amar Ohana Malka Gabay Ben_Haim
    Shechter Glazer Dasa Abu_Fani Safuri Weissman Solomon Haziza Gotliv Lavi Turgeman Atar Gloukh Khalaili Jaber Abada`),
  oafrM: W(`John Joseph Brian Kevin Dennis Patrick Michael Emmanuel Eric Collins Victor Ibrahim Abdallah Simon David Bernard
    Clement Godfrey Moses Isaac Felix Augustine Kelvin Enock Mussa Himid Feisal Mbwana Khama Lameck Shadreck Obed Gift Tafadzwa`),
  oafrA: W(`Otieno Odhiambo Mwangi Kamau Omondi Kipchoge Mutai Onyango Ochieng Mugisha Okello Ssekitoleko Kizito Mukasa Banda
    Phiri Mwale Zulu Tembo Chanda Mulenga Daka Msuva Kapombe Mkude Juma Salum Hamisi Mwakalebela Niyonzima Habimana
    Ndayishimiye Nshuti Tesfaye Girma Bekele Moyo Ncube Dube Sibanda Chirwa Sakala Mbeki Kahata Olunga Aucho Miya Kayondo`),
  cnA: W(`Wang Li Zhang Liu Chen Yang Zhao Huang Zhou Wu Xu Sun Hu Zhu Gao Lin He Guo Ma Luo Liang Song Zheng Xie Han Tang Feng
    Yu Dong Xiao Cheng Cao Yuan Deng Fu Shen Zeng Peng Su Jiang Cai Jia Ding Wei Xue Ye Yan Pan Du Tan Jin`),
  cnM: W(`Wei Lei Jun Hao Yang Peng Chen Bin Tao Jie Long Xiang Yu Rui Hang Zhe Yifan Jiahao Zihao Haoran Yuhang Xiaolong
    Junjie Tianyi Shihao Wenjun Zhenyu Chenyu Guowei Yongjing Lin Kai Shuai Dalei Xinli Yuning Jiaqi`),
  cnV: W(`Ying Jing Li Na Xin Yan Shanshan Wen Lina Tingting Yuqi Jiali Shuang Lu`),
  jpM: W(`Haruto Ren Sota Yuto Riku Kaito Daiki Takumi Yuki Shota Kenta Ryota Takuya Hiroki Yusuke Kohei Sho Ayumu Kaoru Ritsu
    Wataru Daichi Junya Kento Keito Koki Naoki Reo Shuto Taishi Yuma Hayato Genki Tsubasa Shunsuke Yasuto Masaya Kosuke`),
  jpV: W(`Yui Hina Saki Mana Riko Aoba Hinata Momoko Yuka Mina Fuka Maika Honoka Kiko`),
  jpA: W(`Sato Suzuki Takahashi Tanaka Watanabe Ito Yamamoto Nakamura Kobayashi Kato Yoshida Yamada Sasaki Yamaguchi Matsumoto
    Inoue Kimura Hayashi Shimizu Yamazaki Mori Abe Ikeda Hashimoto Ishikawa Ogawa Okada Goto Hasegawa Murakami Kondo Ishii
    Sakamoto Endo Aoki Fujii Nishimura Fukuda Ota Miura Okamoto Matsuda Nakagawa Harada Ueda Morita Koga Sugawara Maeda`),
  krA: W(`Kim Lee Park Choi Jung Kang Cho Yoon Jang Lim Han Oh Seo Shin Kwon Hwang Ahn Song Jeon Hong Yoo Ko Moon Yang Son Bae
    Baek Heo Nam Noh`),
  krM: W(`Min-jun Seo-jun Do-yun Ji-ho Jun-woo Hyun-woo Ji-hoon Seung-ho Sung-min Dong-hyun Jae-sung Tae-hwan Woo-young
    Young-gwon Chang-hoon Hee-chan Jin-su Kyung-won Sang-ho Seung-woo In-beom Jun-ho Ki-hyuk Dong-gyeong Gyu-sung Yong-woo
    Min-kyu Jae-ik Seol-young`),
  krV: W(`Ji-so Min-ji Seo-yeon Ji-yun Hye-ri Eun-young Yu-jin Ga-eun Su-bin`),
  thM: W(`Supachok Ekanit Suphanat Theerathon Weerathep Sarach Pansa Bordin Thitiphan Kritsada Sarawut Narubadin Jakkapan
    Worachit Chatchai Kawin Patiwat Pokklaw Nattawut Sittichok Peerapat Apiwat Anon Kittipong Channarong Tanaboon`),
  thA: W(`Srisai Chaiyawong Phala Boonmatoon Hemviboon Sangpo Kaewprom Dangda Wongsa Inpinit Kanitsribampen Chaichan Pholsri
    Tongsukkaeng Yooyen Somjit Saengchan Jitmanee Chamratsamee Nuangjun Khemdee Prasertsuk Buranasiri Thongchai`),
  myM: W(`Muhammad Ahmad Mohd Faisal Safawi Akhyar Syamer Aidil Hafiz Amirul Shahrul Azam Arif Haziq Irfan Nazmi Syahmi Zaquan
    Khairul Fadhli Razlan Azri Luqman Hakimi Ikhsan Shawal Hariss`),
  myA: W(`Rasid Aiman Halim Hakim Kamal Rosli Rahman Nasir Ismail Yusof Hamzah Hassan Ibrahim Aziz Jamil Roslan Azmi Salleh
    Zainal Mahmud Shukor Saad Latif Talib Omar Fandi Sahari Anuar`),
  mnM: W(`Bat-Erdene Ganbold Tsend-Ayush Nyam-Osor Munkh-Erdene Oyunbaatar Tuvshinbayar Temuulen Baljinnyam Altangerel`),
  mnA: W(`Ganbaatar Batbold Erdenebat Tsogtbaatar Naranbaatar Bayarsaikhan Enkhbold Sukhbaatar Davaajav Dorjsuren`),
  geM: W(`Giorgi Levan Luka Davit Zuriko Otar Saba Nika Lasha Jaba Guram Irakli Vako Budu Anzor Tornike Gela Beka Mamuka Sandro`),
  geA: W(`Beridze Kapanadze Gelashvili Maisuradze Lomidze Tsiklauri Kochorashvili Lobjanidze Chakvetadze Zivzivadze Davitashvili
    Kiteishvili Shengelia Gvelesiani Tabidze Lochoshvili Sigua Gugeshashvili Kakabadze Chabradze Gagnidze Kvekveskiri
    Kvilitaia Azarovi Mekvabishvili`),
  srM: W(`Ryan Jurgen Kenneth Roscello Sheraldo Jerdy Tjaronn Gleofilo Djevencio Warner Diego Dion Ridgeciano Kelvin Anfernee
    Shaquille Liam Myenty Etiënne Juninho Jeremy Rayvano Damil Ivano Leandro Lequincio Xavier Quentin Denzel Jayden Dailon`),
  srV: W(`Shanice Ashleigh Kayleigh Daniëlle Lynn Esmee Naomi Chimera Zoë Jaimy`),
  srA: W(`Rellum Doelwijt Kasanwirjo Biswane Pinas Tokromo Vlijter Sabajo Donk Haps Malone Emanuelson Linger Chandi Ramdin
    Soekhai Mahabier Sardjoe Ramsaran Gobardhan Jadnanansing Karsowidjojo Wongsodikromo Mangroelal Brandon Leeuwin Gravenbeek
    Martha Janga Kuwas Gorré Antonia Felida Rosaria Zimmerman Isenia Sambo Anita Statia Fer Zeefuik Kwakman Bergraaf Amoah`),
};

// First names of players born around 1985 to 2010, the common ones of their
// country, where the locale lists run to thousands of rare or old names
// (Abadon, Agafon, Abbondanzio). Male names first, then female (suffix V).
const VOORNAMEN = {
  nl: W(`Daan Sem Luuk Bram Thijs Jesse Tim Lars Stijn Ruben Niels Jasper Joey Kevin Jordy Mitchell Bart Wout Teun Tom Koen Jens Rick
    Sven Mats Milan Thomas Jelle Gijs Joris Siem Julian Quinten Jorrit Stefan Dirk Michiel Sander Bas Pim Rens Youri Wesley Ryan Dani
    Mike Dennis Jeroen Robin Rik Matthijs Justin Calvin Nick Max Finn Noah Levi Jurriën Sepp Owen Kenneth Danny Guus Mees Jochem`),
  nlV: W(`Lieke Sanne Jill Vivianne Daniëlle Esmee Romée Victoria Lineth Jackie Dominique Kerstin Sherida Lynn Jesse Marisa Damaris
    Fenna Lotte Nikée Kika Wieke Caitlin Jarne Romy Zoë Isa Eva Anouk Femke Iris Merel Noa Sophie Joëlle Renate Shanice`),
  fr: W(`Lucas Hugo Théo Thomas Maxime Alexandre Antoine Julien Nicolas Kevin Romain Clément Quentin Valentin Florian Mathis Enzo
    Nathan Baptiste Jordan Dylan Anthony Benjamin Adrien Corentin Jérémy Loïc Yann Mathieu Pierre Paul Louis Matteo Rayan Kylian
    Ousmane Moussa Jules Raphaël Tanguy Aurélien Alexis Léo Ethan Wesley Jonathan Bryan Sacha Axel Théo Tom Florent Rémi`),
  frV: W(`Marie Camille Léa Manon Chloé Emma Laura Julie Sarah Inès Clara Océane Amandine Eugénie Wendie Kadidiatou Delphine Grace
    Sakina Selma Kenza Élisa Maëlle Lou Juliette Justine Ella Sandie Valérie Estelle Marion Charlotte Perle`),
  it: W(`Alessandro Andrea Marco Matteo Lorenzo Francesco Luca Davide Simone Federico Riccardo Gabriele Giacomo Nicolò Filippo
    Tommaso Stefano Daniele Michele Mattia Emanuele Alessio Leonardo Giovanni Antonio Giuseppe Pietro Samuele Manuel Cristian Fabio
    Gianluca Raffaele Salvatore Vincenzo Domenico Edoardo Christian Giorgio Diego Mirko Nicola Paolo Roberto Valerio Sandro`),
  itV: W(`Giulia Sara Martina Chiara Francesca Alessia Valentina Federica Elisa Arianna Cristiana Barbara Manuela Laura Sofia Aurora
    Elena Lisa Benedetta Michela Giada Alice Beatrice Marta Agnese Caterina Angelica`),
  es: W(`Pablo Alejandro Daniel Javier David Sergio Adrián Álvaro Carlos Jorge Iván Mario Raúl Rubén Diego Hugo Marcos Iker Unai
    Aitor Íñigo Borja Jaime Gonzalo Víctor Manuel Antonio José Luis Miguel Ángel Fernando Alberto Óscar Rodrigo Nacho Dani Pedro
    Marc Pau Jordi Gerard Oriol Eric Aleix Samuel Nicolás Mikel Ander Asier Gorka Jon Ibai Joan Fran Kike Koke Santi`),
  esV: W(`Alexia Jennifer Irene Marta Laia Aitana Mariona Olga Ona Salma Lucía Paula Claudia Patricia Andrea Leila Sandra Esther Amaiur
    Maite Nerea Ainhoa Misa Silvia Vicky Carla Alba Lola Sheila`),
  cz: W(`Jakub Jan Tomáš Lukáš Martin Ondřej David Filip Adam Petr Michal Matěj Vojtěch Dominik Daniel Marek Josef Pavel Jiří Václav
    Patrik Šimon Radim Aleš Roman Zdeněk Ladislav Antonín Štěpán Tadeáš Kryštof Matyáš Vladimír Milan Jaroslav Denis Robin Stanislav
    Libor Ondra Matouš Lukas Tobiáš`),
  czV: W(`Tereza Kateřina Lucie Barbora Veronika Klára Eliška Karolína Adéla Michaela Kristýna Anna Natálie Simona Andrea Lenka`),
  sk: W(`Marek Martin Tomáš Peter Lukáš Michal Juraj Matúš Patrik Jakub Filip Dávid Samuel Adam Dominik Róbert Ondrej Erik Ján
    Stanislav Milan Vladimír Norbert Marián Branislav Dušan Richard Miroslav Roman Denis Šimon Oliver Timotej Kristián László Ivan`),
  skV: W(`Lucia Katarína Zuzana Natália Simona Dominika Veronika Petra Barbora Kristína Michaela Andrea`),
  pl: W(`Jakub Kacper Mateusz Bartosz Michał Piotr Kamil Łukasz Dawid Szymon Krzysztof Tomasz Paweł Adrian Patryk Damian Sebastian
    Wojciech Marcin Przemysław Maciej Grzegorz Karol Rafał Filip Hubert Oskar Konrad Jan Dominik Kamil Artur Arkadiusz Daniel
    Norbert Robert Igor Nikola Antoni Tymoteusz Miłosz Aleksander Marek Radosław Mariusz`),
  plV: W(`Ewa Natalia Weronika Dominika Paulina Katarzyna Agnieszka Ewelina Klaudia Martyna Joanna Aleksandra Emilia Adriana Wiktoria`),
  ro: W(`Andrei Alexandru Ionuț Mihai Florin Cristian Gabriel Răzvan Adrian Bogdan Ciprian Alin Cosmin Daniel Marius Vlad Darius
    Denis Ovidiu Claudiu Sergiu Nicolae Valentin Cătălin Ștefan Radu Dragoș Robert Sebastian Constantin Dennis Octavian Lucian
    Raul Tudor Rareș Eduard Ianis Mario David Dorin Laurențiu Paul`),
  roV: W(`Andreea Ioana Alexandra Elena Maria Cristina Mihaela Raluca Florentina Ana Bianca Laura Teodora Carmen`),
  hr: W(`Luka Ivan Marko Josip Mateo Ante Antonio Petar Filip Domagoj Dario Nikola Mario Tomislav Marin Duje Karlo Lovro Bruno Kristijan
    Mislav Dino Toni Dominik Borna Leon Martin Hrvoje Andrej Josko Mijo Igor Matej Stipe Dejan Šime Fran Jakov Roko Tin Boško Ivica`),
  hrV: W(`Ana Ivana Petra Martina Lucija Maja Marija Katarina Iva Nika Tea Lana Sara Ivona`),
  rs: W(`Nikola Marko Stefan Luka Aleksandar Miloš Nemanja Lazar Filip Dušan Vladimir Uroš Dejan Strahinja Andrija Veljko Mihajlo
    Srđan Milan Bojan Darko Zoran Ivan Petar Vanja Ognjen Mladen Danilo Đorđe Sergej Dragan Aleksa Matija Predrag Slobodan Željko
    Jovan Vukašin Miroslav Branislav Radovan`),
  rsV: W(`Jelena Milica Jovana Marija Ana Tijana Ivana Sanja Teodora Dragana Jelena Nevena Milena Katarina`),
  bg: W(`Georgi Ivan Dimitar Nikolay Martin Petar Kristian Aleksandar Stefan Todor Hristo Viktor Vasil Plamen Radoslav Stanislav
    Yordan Emil Borislav Kiril Valentin Tsvetomir Anton Atanas Preslav Simeon Bozhidar Krasimir Svetoslav Iliya Lyubomir Denislav Daniel`),
  mk: W(`Aleksandar Nikola Stefan Filip Marko Darko Goran Bojan Vlatko Ezgjan Enis Boban Jani Tihomir Eljif Milan Ivan Dimitar
    Kristijan Mario David Todor Visar Bujamin Arijan Agon Egzon Kire Jovan Riste Aleksa`),
  ru: W(`Aleksandr Aleksey Andrey Artyom Anton Daniil Dmitriy Denis Yegor Ivan Igor Ilya Kirill Konstantin Maksim Matvey Mikhail
    Nikita Nikolay Pavel Roman Ruslan Sergey Stanislav Timofey Vadim Vladimir Vladislav Vyacheslav Yevgeniy Yuriy Fyodor Gleb
    Arseniy Georgiy Lev Mark Savva Zakhar Danila Vitaliy Oleg Viktor Valeriy Rodion Arsen Timur Leonid`),
  ruV: W(`Anna Yelena Olga Tatyana Natalya Irina Yekaterina Mariya Anastasiya Daria Alina Polina Kseniya Viktoriya Yuliya Alyona
    Valeriya Sofiya Margarita Yana`),
  ua: W(`Oleksandr Andriy Dmytro Serhiy Vitaliy Mykola Ivan Mykhailo Volodymyr Yuriy Bohdan Taras Artem Denys Maksym Vladyslav
    Roman Ruslan Oleh Viktor Yevhen Anatoliy Heorhiy Illya Kyrylo Nazar Ostap Yaroslav Vasyl Valeriy Danylo Maryan Oleksiy Ihor Eduard`),
  uaV: W(`Olha Nataliya Iryna Yuliya Tetyana Kateryna Oksana Anastasiya Daryna Khrystyna Viktoriya Mariya Yana Anna Sofiya`),
  tr: W(`Mehmet Mustafa Ahmet Ali Hüseyin Hasan İbrahim Emre Burak Murat Ömer Yusuf Furkan Kerem Arda Barış Berkay Cenk Ozan Onur
    Oğuz Serdar Umut Efe Enes Kaan Can Batuhan Emirhan Eren Halil Hakan Orkun İrfan Kenan Ferdi Semih Doğukan Yunus Salih Abdülkadir
    Taylan Mert Berk Alper Caner Tolga Volkan Zeki Uğurcan Çağlar`),
  trV: W(`Zeynep Elif Ayşe Fatma Merve Büşra Emine Esra Kader Ebru Didem Sevgi Gizem Yağmur Ece İpek Arzu Selin Melike`),
  gr: W(`Giorgos Giannis Kostas Dimitris Nikos Christos Panagiotis Vasilis Thanasis Michalis Stelios Petros Manolis Lefteris
    Tasos Sotiris Alexandros Fotis Charalampos Vangelis Stavros Spyros Andreas Antonis Anastasios Konstantinos Ilias Theodoros
    Apostolos Pavlos Marios Lazaros Zisis Argyris Savvas Kyriakos Tasos Thodoris Dimos`),
  grV: W(`Maria Eleni Katerina Vasiliki Sofia Georgia Dimitra Anastasia Despoina Christina Ioanna Konstantina Panagiota Eirini`),
  fi: W(`Juho Joona Eetu Aleksi Joel Lauri Onni Oskari Leo Elias Matias Roope Niko Jere Santeri Teemu Rasmus Tuomas Miro Ville
    Jesse Arttu Jaakko Otso Jukka Mikko Antti Tomi Robin Daniel Jasse Topi Eemeli Valtteri Lassi Kaan Glen Fredrik`),
  fiV: W(`Emma Aino Sanni Tinja Linda Natalia Eveliina Adelina Jutta Anna Oona Essi Heidi Emmi Nora`),
  lv: W(`Kristaps Roberts Artūrs Edgars Dāvis Jānis Andris Aleksejs Vladislavs Raivis Mārcis Rolands Eduards Emīls Markuss Gļebs
    Dmitrijs Vitālijs Antonijs Deniss Ričards Renārs Niks Kārlis Valērijs Aleksandrs Ņikita Artjoms`),
  lvV: W(`Laura Anna Elīna Sandra Karīna Marta Katrīna Viktorija Alise Paula`),
  id: W(`Muhammad Rizky Andi Budi Dwi Eko Fajar Hendra Irfan Joko Rudi Yanto Agung Ahmad Bayu Dimas Egy Evan Febri Hansamu Ilham
    Marselino Pratama Rachmat Ricky Saddil Sandy Stefano Witan Yakob Zulfiandi Asnawi Arhan Ramadhan Yance Ridho Rizal Aditya Bagas`),
  idV: W(`Siti Dewi Putri Ayu Rina Sri Nur Indah Fitri Wulan Zahra Safira`),
  uz: W(`Aziz Bobur Jasur Sardor Otabek Eldor Jaloliddin Abbosbek Husniddin Dostonbek Khojimat Ulugbek Odil Shukhrat Sanjar Oston
    Igor Aleksandr Jamshid Akmal Nodir Temur Farrukh Islom Sherzod Bekhruz Rustam Asilbek Alisher Ikrom`),
  uzV: W(`Dilnoza Madina Malika Nigora Gulnora Shahnoza Sevara Zarina`),
  ptV: W(`Ana Inês Beatriz Carolina Catarina Andreia Jéssica Diana Tatiana Kika Dolores Francisca Mariana Lúcia Joana Sara Marta`),
  deV: W(`Lena Laura Lea Anna Sara Svenja Sydney Giulia Alexandra Merle Lina Klara Jule Kathrin Melanie Nicole Sophia Vivien Janina`),
  noV: W(`Ingrid Ada Caroline Guro Maren Tuva Frida Vilde Thea Emilie Julie Kristine Synne Marit Elisabeth`),
  svV: W(`Kosovare Fridolina Hanna Stina Filippa Magdalena Nathalie Linda Johanna Amanda Julia Elin Sofia Jonna Madelen Rebecka`),
  zam: W(`Lautaro Thiago Facundo Agustín Matías Nicolás Franco Julián Gonzalo Lucas Emiliano Ezequiel Leandro Maximiliano Rodrigo
    Santiago Valentín Tomás Joaquín Enzo Alexis Ángel Germán Cristian Leonardo Nahuel Brian Exequiel Gastón Juan Diego Luis Carlos
    Jhon Jefferson Yerry Duván Wilmar Kevin Johan Anderson Yeferson Édison Darwin Bryan Jonathan Marcelo Sebastián Felipe Andrés
    Miguel Jorge Alejandro Gabriel Mauricio Óscar Renato Piero Yoshimar Alexander Jhonatan Ronaldo Erick Byron`),
  zamV: W(`Valentina Camila Daniela María Catalina Natalia Yamila Estefanía Florencia Agustina Linda Leicy Mayra Karen Lorena Gabriela`),
  br: W(`Gabriel Lucas Matheus Pedro Vinícius João Felipe Guilherme Gustavo Rafael Bruno Thiago Diego Éverton Douglas Wesley
    Wellington Willian Anderson Alex André Carlos Danilo Fabrício Fernando Igor Jean Leandro Léo Luan Luiz Marcos Murilo Paulo Renan
    Ricardo Rodrigo Samuel Vitor Yago Caio Kaio Cauã Breno Arthur Davi Kauã Ryan Raphael Matheus Alisson Éder Lucas Nathan Hugo
    Maicon Jonathan Emerson Gilberto Henrique Rony Ygor Talles Wendel Kaique`),
  us: W(`Tyler Brandon Cody Jordan Austin Jalen Malik Zack Tanner Hunter Logan Mason Bryce Christian Tim Weston Brenden Gio Jesús
    Miles Chris Matt Josh Kellyn Walker Aidan Paxton Sergiño Antonee Zach Jack Ricardo Cameron Kevin Tyler DeAndre Brian Jordan Sean`),
  usV: W(`Alex Megan Rose Sophia Trinity Lindsey Crystal Emily Naomi Mallory Tierna Lynn Jaedyn Kelley Casey Abby Julie Ashley Mia`),
  daV: W(`Pernille Sanne Signe Nadia Katrine Sofie Emma Karen Rikke Line Stine Frederikke Amalie Janni Josefine`),
};


// Cyrillic (Russian, Ukrainian, Macedonian) in the usual Latin spelling of
// football names; Greek and Armenian likewise.
const KYRILLISCH = {
  А: 'A', Б: 'B', В: 'V', Г: 'G', Д: 'D', Е: 'E', Ё: 'Yo', Ж: 'Zh', З: 'Z', И: 'I', Й: 'Y', К: 'K', Л: 'L', М: 'M', Н: 'N',
  О: 'O', П: 'P', Р: 'R', С: 'S', Т: 'T', У: 'U', Ф: 'F', Х: 'Kh', Ц: 'Ts', Ч: 'Ch', Ш: 'Sh', Щ: 'Shch', Ъ: '', Ы: 'Y',
  Ь: '', Э: 'E', Ю: 'Yu', Я: 'Ya', Є: 'Ye', І: 'I', Ї: 'Yi', Ґ: 'G', Ѓ: 'Gj', Ќ: 'Kj', Ѕ: 'Dz', Љ: 'Lj', Њ: 'Nj', Џ: 'Dž', Ј: 'J',
};
const GRIEKS = {
  α: 'a', ά: 'a', β: 'v', γ: 'g', δ: 'd', ε: 'e', έ: 'e', ζ: 'z', η: 'i', ή: 'i', θ: 'th', ι: 'i', ί: 'i', ϊ: 'i', ΐ: 'i', κ: 'k',
  λ: 'l', μ: 'm', ν: 'n', ξ: 'x', ο: 'o', ό: 'o', π: 'p', ρ: 'r', σ: 's', ς: 's', τ: 't', υ: 'y', ύ: 'y', ϋ: 'y', φ: 'f',
  χ: 'ch', ψ: 'ps', ω: 'o', ώ: 'o',
};
const ARMEENS = {
  ա: 'a', բ: 'b', գ: 'g', դ: 'd', ե: 'e', զ: 'z', է: 'e', ը: 'y', թ: 't', ժ: 'zh', ի: 'i', լ: 'l', խ: 'kh', ծ: 'ts', կ: 'k',
  հ: 'h', ձ: 'dz', ղ: 'gh', ճ: 'ch', մ: 'm', յ: 'y', ն: 'n', շ: 'sh', ո: 'o', չ: 'ch', պ: 'p', ջ: 'j', ռ: 'r', ս: 's',
  վ: 'v', տ: 't', ր: 'r', ց: 'ts', ւ: 'v', փ: 'p', ք: 'k', օ: 'o', ֆ: 'f', և: 'ev',
};

function kyrillischNaarLatijn(t) {
  let uit = '';
  for (let i = 0; i < t.length; i++) {
    const ch = t[i];
    const groot = ch.toUpperCase();
    const l = KYRILLISCH[groot];
    if (l === undefined) { uit += ch; continue; }
    const kleinLetter = ch !== groot;
    // "ye" at the start of a word for Е is left out for readability; plain e.
    uit += kleinLetter ? l.toLowerCase() : l;
  }
  // Russian -ий endings read as -iy (as written); -ый as -y.
  return uit.replace(/yy\b/g, 'y');
}

// Greek letter pairs as football names write them: ου ou, μπ b (mp inside
// a word), ντ d (nt), γκ g (ng), γγ ng, αυ av, ευ ev.
const GRIEKS_PAAR = [[/(?<!\p{L})Μπ/gu, 'B'], [/(?<!\p{L})μπ/gu, 'b'], [/μπ/g, 'mp'], [/(?<!\p{L})Ντ/gu, 'D'], [/(?<!\p{L})ντ/gu, 'd'],
  [/ντ/g, 'nt'], [/(?<!\p{L})Γκ/gu, 'G'], [/(?<!\p{L})γκ/gu, 'g'], [/γκ/g, 'gk'], [/γγ/g, 'ng'], [/Ου/g, 'Ou'], [/ου|ού/g, 'ou'], [/Αυ/g, 'Av'], [/αυ|αύ/g, 'av'], [/Ευ/g, 'Ev'], [/ευ|εύ/g, 'ev']];

function griekseNaarLatijn(t) {
  let uit = '';
  for (const [van, naar] of GRIEKS_PAAR) t = t.replace(van, naar);
  for (const ch of t) {
    const klein = ch.toLowerCase();
    const l = GRIEKS[klein];
    if (l === undefined) { uit += ch; continue; }
    uit += ch !== klein ? l.charAt(0).toUpperCase() + l.slice(1) : l;
  }
  return uit;
}

function armeenseNaarLatijn(t) {
  let uit = '';
  for (const ch of t) {
    const klein = ch.toLowerCase();
    const l = ARMEENS[klein];
    if (l === undefined) { uit += ch; continue; }
    uit += ch !== klein ? l.charAt(0).toUpperCase() + l.slice(1) : l;
  }
  return uit;
}

const uniek = (lijst) => [...new Set(lijst.filter((x) => typeof x === 'string' && x.trim() && !/[0-9]/.test(x)))];

// Builds every name area from the locale data (allLocales of faker).
function laadNamen(locales) {
  const V = VOORNAMEN;
  const p = (code) => (locales[code] && locales[code].person) || {};
  const m = (code) => { const f = p(code).first_name || {}; return f.male || f.generic || []; };
  const v = (code) => { const f = p(code).first_name || {}; return f.female || f.generic || []; };
  const a = (code) => { const l = p(code).last_name || {}; return l.generic || l.male || []; };
  const av = (code) => { const l = p(code).last_name || {}; return l.female || null; };
  const omzet = (lijst, f) => lijst.map(f);
  const gebied = (mm, vv, aa, extra = {}) => ({ m: uniek(mm), v: uniek(vv), a: uniek(aa), av: extra.av ? uniek(extra.av) : null, omgekeerd: !!extra.omgekeerd, mix: extra.mix || null });

  const ru = (code) => gebied(V.ru, V.ruV,
    omzet(p(code).last_name.male || a(code), kyrillischNaarLatijn), { av: av(code) ? omzet(av(code), kyrillischNaarLatijn) : null });

  const G = {
    nl: gebied(V.nl, V.nlV, a('nl').concat(EIGEN.nlA), { mix: [['sr', 0.12], ['mag', 0.08], ['be', 0.03]] }),
    be: gebied(m('nl_BE').concat(V.fr), v('nl_BE').concat(V.frV), a('nl_BE').concat(EIGEN.beA), { mix: [['mag', 0.08], ['wafr', 0.08]] }),
    de: gebied(m('de'), v('de'), a('de'), { mix: [['tr', 0.06], ['hr', 0.03], ['wafr', 0.03]] }),
    at: gebied(m('de_AT'), v('de_AT'), a('de_AT'), { mix: [['hr', 0.05], ['rs', 0.04], ['tr', 0.04]] }),
    ch: gebied(m('de_CH').concat(m('fr_CH')), v('de_CH').concat(v('fr_CH')), a('de_CH').concat(a('fr_CH')), { mix: [['al', 0.08], ['wafr', 0.04]] }),
    lu: gebied(V.fr.concat(m('de')), V.frV, a('fr').concat(a('de_CH')), { mix: [['pt', 0.15]] }),
    gb: gebied(m('en_AU'), v('en_AU'), EIGEN.gbA.concat(EIGEN.waA.slice(0, 10), EIGEN.scA.slice(0, 10)), { mix: [['ghana', 0.05], ['ng', 0.04], ['car', 0.05], ['ie', 0.05]] }),
    sc: gebied(m('en_AU'), v('en_AU'), EIGEN.scA, { mix: [['gb', 0.1], ['ie', 0.05]] }),
    wa: gebied(m('en_AU'), v('en_AU'), EIGEN.waA, { mix: [['gb', 0.2]] }),
    ie: gebied(m('en_AU'), v('en_AU'), EIGEN.ieA, { mix: [['gb', 0.1]] }),
    au: gebied(m('en_AU').concat(m('en_AU_ocker')), v('en_AU'), a('en_AU').concat(a('en_AU_ocker')), { mix: [['gr', 0.04], ['it', 0.04], ['hr', 0.03]] }),
    us: gebied(m('en_AU').concat(V.us), V.usV.concat(v('en_AU')), a('en_AU').concat(a('en').slice(0, 120)), { mix: [['mx', 0.15], ['car', 0.05]] }),
    car: gebied(m('en_AU'), v('en_AU'), a('en_AU').concat(W('Campbell Brown Williams Reid Bailey Gordon Lowe Bell Morgan Lawrence Nicholson Pinnock Leon Mattocks Blackwood Cephas')), {}),
    fr: gebied(V.fr, V.frV, a('fr'), { mix: [['wafr', 0.14], ['mag', 0.1], ['pt', 0.03]] }),
    es: gebied(V.es, V.esV, a('es')),
    zam: gebied(V.zam, V.zamV, a('es').concat(a('es_MX'))),
    mx: gebied(m('es_MX'), v('es_MX'), a('es_MX')),
    ar2: gebied(V.zam, V.zamV, a('es').concat(a('it').slice(0, 400))),
    pt: gebied(m('pt_PT'), V.ptV, a('pt_PT')),
    br: gebied(V.br, v('pt_BR'), a('pt_BR').concat(a('pt_PT'))),
    it: gebied(V.it, V.itV, a('it')),
    mt: gebied(V.it.concat(m('en_AU')), V.itV, EIGEN.mtA),
    gi: gebied(m('en_AU').concat(m('es')), v('en_AU'), a('en_AU').concat(a('es'))),
    dk: gebied(m('da').filter((x) => x.length <= 10), V.daV, a('da')),
    fo: gebied(m('da'), v('da'), a('da').concat(W('Joensen Hansen Olsen Jacobsen Poulsen Petersen Mortensen Davidsen Vatnhamar Nattestad Edmundsson Frederiksberg'))),
    no: gebied(m('nb_NO'), V.noV, a('nb_NO')),
    se: gebied(m('sv'), V.svV, a('sv')),
    fi: gebied(V.fi, V.fiV, a('fi')),
    is: gebied(EIGEN.isM, EIGEN.isV, EIGEN.isA, { av: EIGEN.isAV }),
    pl: gebied(V.pl, V.plV, a('pl')),
    cz: gebied(V.cz, V.czV, p('cs_CZ').last_name.male, { av: av('cs_CZ') }),
    sk: gebied(V.sk, V.skV, p('sk').last_name.male, { av: av('sk') }),
    hu: gebied(m('hu'), v('hu'), a('hu')),
    ro: gebied(V.ro, V.roV, a('ro')),
    md: gebied(V.ro, V.roV, a('ro_MD')),
    hr: gebied(V.hr, V.hrV, a('hr').filter((x) => !x.includes(' '))),
    rs: gebied(V.rs, V.rsV, a('sr_RS_latin')),
    si: gebied(m('sl_SI'), v('sl_SI'), a('sl_SI')),
    mk: gebied(V.mk, omzet(v('mk'), kyrillischNaarLatijn), omzet(p('mk').last_name.male, kyrillischNaarLatijn), { av: omzet(av('mk'), kyrillischNaarLatijn) }),
    bg: gebied(V.bg, omzet(v('mk'), kyrillischNaarLatijn), omzet(p('mk').last_name.male.filter((x) => /(ов|ев)$/.test(x)), kyrillischNaarLatijn)),
    ru: ru('ru'),
    ua: gebied(V.ua, V.uaV, omzet(a('uk').concat(p('uk').last_name.male || []), kyrillischNaarLatijn)),
    gr: gebied(V.gr, V.grV, omzet(a('el').filter((x) => !/ου$/.test(x)), griekseNaarLatijn)),
    am: gebied(omzet(m('hy'), armeenseNaarLatijn), omzet(v('hy'), armeenseNaarLatijn), omzet(a('hy'), armeenseNaarLatijn)),
    ge: gebied(EIGEN.geM, EIGEN.geM, EIGEN.geA),
    az: gebied(m('az'), v('az'), p('az').last_name.male, { av: av('az') }),
    tr: gebied(V.tr, V.trV, a('tr')),
    al: gebied(EIGEN.alM, v('it').slice(0, 40), EIGEN.alA),
    lt: gebied(EIGEN.ltM, v('lv'), EIGEN.ltA),
    lv: gebied(V.lv, V.lvV, p('lv').last_name.male, { av: av('lv') }),
    il: gebied(EIGEN.ilM, v('en').slice(0, 30), EIGEN.ilA),
    mag: gebied(EIGEN.magM, EIGEN.magV, EIGEN.magA),
    ar: gebied(EIGEN.arM, EIGEN.arV, EIGEN.arA),
    ir: gebied(EIGEN.irM, EIGEN.arV, EIGEN.irA),
    uz: gebied(V.uz, V.uzV, p('uz_UZ_latin').last_name.male, { av: av('uz_UZ_latin') }),
    wafr: gebied(m('fr_SN'), v('fr_SN'), a('fr_SN')),
    ghana: gebied(m('en_GH'), v('en_GH'), a('en_GH')),
    ng: gebied(m('en_NG').concat(m('yo_NG')), v('en_NG').concat(v('yo_NG')), a('en_NG').concat(a('yo_NG'))),
    oafr: gebied(EIGEN.oafrM, v('en_GH'), EIGEN.oafrA),
    za: gebied(m('zu_ZA').concat(m('en_ZA'), m('af_ZA')), v('zu_ZA').concat(v('en_ZA')), a('zu_ZA').concat(a('en_ZA'), a('af_ZA'))),
    in: gebied(m('en_IN'), v('en_IN'), a('en_IN')),
    np: gebied(m('en_NP'), v('en_NP'), a('en_NP')),
    cn: gebied(EIGEN.cnM, EIGEN.cnV, EIGEN.cnA, { omgekeerd: true }),
    hk: gebied(m('en_AU'), v('en_AU'), a('en_HK')),
    jp: gebied(EIGEN.jpM, EIGEN.jpV, EIGEN.jpA),
    kr: gebied(EIGEN.krM, EIGEN.krV, EIGEN.krA, { omgekeerd: true }),
    mn: gebied(EIGEN.mnM, EIGEN.mnM, EIGEN.mnA),
    vn: gebied(m('vi'), v('vi'), a('vi'), { omgekeerd: true }),
    th: gebied(EIGEN.thM, EIGEN.thM, EIGEN.thA),
    my: gebied(EIGEN.myM, EIGEN.arV, EIGEN.myA),
    id: gebied(V.id, V.idV, p('id_ID').last_name.male),
    ph: gebied(m('en_AU'), v('en_AU'), a('es')),
    sr: gebied(EIGEN.srM, EIGEN.srV, EIGEN.srA),
  };
  for (const [k, g] of Object.entries(G)) {
    if (!g.m.length || !g.a.length) throw new Error('naamgebied ' + k + ' heeft geen namen');
  }
  return G;
}

module.exports = { laadNamen, kyrillischNaarLatijn, griekseNaarLatijn, armeenseNaarLatijn };
